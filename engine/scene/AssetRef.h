#pragma once
// AssetRef<T>: a serialised field naming an asset that is not a scene object
// (a settings asset, a text asset) by its Resources name (for settings
// assets, the Assets name: "Tutorial/FightStage1"). In scene and prefab
// files it is the name as a text ("settings/FighterSettings"), or null.

#include <memory>
#include <string>

#include "engine/json/JsonCodec.h"
#include "engine/reflect/ReferenceTraits.h"
#include "engine/scene/Resources.h"

namespace engine {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string name, std::shared_ptr<T> asset)
        : name_(std::move(name)), asset_(std::move(asset)) {}

    /// Loads through Resources; empty (name kept) when there is no such asset.
    static AssetRef Load(std::string name) {
        auto asset = Resources::LoadShared<T>(name);
        return AssetRef(std::move(name), std::move(asset));
    }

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

template <class T>
struct JsonCodec<AssetRef<T>, void> {
    static void Write(Json& out, const AssetRef<T>& value, JsonWriteContext&) {
        if (value.name().empty())
            out = nullptr;
        else
            out = value.name();
    }
    static bool Read(const Json& in, AssetRef<T>& value, JsonReadContext& ctx) {
        if (in.is_null()) {
            value = {};
            return true;
        }
        if (!in.is_string()) {
            detail::Mismatch(ctx, "an asset name", in);
            return false;
        }
        const std::string& name = in.template get_ref<const std::string&>();
        value = AssetRef<T>::Load(name);
        // Settings assets report their own failures.
        if (!value && !std::is_base_of_v<SettingsAsset, T>)
            ctx.Error("asset \"" + name + "\" could not be loaded; the reference stays empty");
        return true;
    }
};

}  // namespace engine
