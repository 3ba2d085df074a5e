#pragma once
// A reference to an engine object of either kind: a scene object or prefab
// (game object or component, held as a Ref) or a settings asset (held by
// name). The auto-references keep their sources and targets in it.
//
// In scene, prefab and settings files it is written as a scene reference (a
// local file id or {"prefab": "Name"}) or as a settings asset's name (a text).

#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/SettingsAsset.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/AssetRefCodec.h"
#include "engine/scene/RefCodec.h"

namespace Module::General::AutoReferences {

class ObjectReference {
public:
    ObjectReference() = default;
    ObjectReference(engine::Object* object) : object_(object) {}
    ObjectReference(engine::AssetRef<engine::SettingsAsset> asset) : asset_(std::move(asset)) {}
    explicit ObjectReference(const std::shared_ptr<engine::SettingsAsset>& asset)
        : asset_(asset ? asset->Name() : std::string(), asset) {}

    /// The scene object, or null (none, destroyed, or an asset).
    engine::Object* object() const { return object_.get(); }
    const engine::AssetRef<engine::SettingsAsset>& asset() const { return asset_; }

    /// True while something live is referenced.
    bool IsAlive() const { return object_.get() != nullptr || asset_.get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    /// The object's most derived address (the asset is shared; a scene object
    /// is not owned), or null when nothing live is referenced.
    std::shared_ptr<void> Pointer() const;
    /// The object's run-time type; void when nothing live is referenced.
    std::type_index Type() const;
    /// The object's name, for messages.
    std::string Name() const;

    /// The same object, also after a scene object was destroyed.
    bool operator==(const ObjectReference& other) const;

    // Instantiate redirects the scene reference into the copy.
    template <class V>
    void Fields(V& v) {
        v("object", object_);
        v("asset", asset_);
    }

private:
    engine::Ref<engine::Object> object_;
    engine::AssetRef<engine::SettingsAsset> asset_;
};

}  // namespace Module::General::AutoReferences

template <>
struct engine::JsonCodec<Module::General::AutoReferences::ObjectReference, void> {
    using ObjectReference = Module::General::AutoReferences::ObjectReference;
    static void Write(Json& out, const ObjectReference& value, JsonWriteContext& ctx);
    static bool Read(const Json& in, ObjectReference& value, JsonReadContext& ctx);
};
