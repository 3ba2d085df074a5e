#pragma once
// AssetRef<T>: a serialised field naming an asset that is not a scene object
// (a settings asset, a text asset) by its Resources name (for settings
// assets, the Assets name: "Tutorial/FightStage1"). In scene and prefab
// files it is the name as a text ("settings/FighterSettings"), or null: its
// JSON form and Load are in AssetRefCodec.h, which the code that reads or
// writes a record holding an AssetRef includes (a missing include is a compile
// error, never another encoding).

#include <memory>
#include <string>

#include "engine/reflect/ReferenceTraits.h"

namespace engine {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string name, std::shared_ptr<T> asset)
        : name_(std::move(name)), asset_(std::move(asset)) {}

    /// Loads through Resources; empty (name kept) when there is no such asset.
    /// Defined in AssetRefCodec.h.
    static AssetRef Load(std::string name);

    const std::string& name() const { return name_; }
    T* get() const { return asset_.get(); }
    const std::shared_ptr<T>& shared() const { return asset_; }
    T* operator->() const { return asset_.get(); }
    T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }

private:
    std::string name_;
    std::shared_ptr<T> asset_;
};

/// An asset found at run time keeps its own name.
template <class T>
struct ReferenceTraits<AssetRef<T>> {
    using Referenced = T;
    static AssetRef<T> Make(const std::shared_ptr<void>& object) {
        auto asset = std::static_pointer_cast<T>(object);
        if constexpr (requires { asset->Name(); })
            return AssetRef<T>(asset ? asset->Name() : std::string(), asset);
        else
            return AssetRef<T>(std::string(), asset);
    }
};

}  // namespace engine
