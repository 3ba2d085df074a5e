/*
 * Resolves a reference that holds either a scene object or a settings asset, and reads and writes
 * it as JSON. The lookups try the scene object first and fall back to the asset.
 */
#include "library/autoreferences/ObjectReference.h"

namespace Module::General::AutoReferences {

std::shared_ptr<void> ObjectReference::Pointer() const {
    // The aliasing constructor with an empty owner yields a non-null pointer that owns nothing, so
    // holding it does not keep the scene object alive. The cast to void* finds the most derived
    // address.
    if (engine::Object* object = object_.get())
        return std::shared_ptr<void>(std::shared_ptr<void>(), dynamic_cast<void*>(object));
    // Shares ownership with the asset, which therefore lives as long as the returned pointer.
    if (const auto& asset = asset_.shared())
        return std::shared_ptr<void>(asset, dynamic_cast<void*>(asset.get()));
    return nullptr;
}

std::type_index ObjectReference::Type() const {
    if (engine::Object* object = object_.get()) return typeid(*object);
    if (engine::SettingsAsset* asset = asset_.get()) return typeid(*asset);
    return typeid(void);
}

std::string ObjectReference::Name() const {
    if (engine::Object* object = object_.get()) return object->name();
    return asset_.name();
}

bool ObjectReference::operator==(const ObjectReference& other) const {
    if (object_.SameObject(other.object_)) return true;
    // Without the null test, two references with no live asset would compare equal here.
    return asset_.get() != nullptr && asset_.get() == other.asset_.get();
}

}  // namespace Module::General::AutoReferences

namespace engine {

void JsonCodec<Module::General::AutoReferences::ObjectReference, void>::Write(
    Json& out, const ObjectReference& value, JsonWriteContext& ctx) {
    // The name decides, not whether the asset is live.
    if (!value.asset().name().empty()) {
        JsonCodec<AssetRef<SettingsAsset>>::Write(out, value.asset(), ctx);
        return;
    }
    JsonCodec<Ref<Object>>::Write(out, Ref<Object>(value.object()), ctx);
}

bool JsonCodec<Module::General::AutoReferences::ObjectReference, void>::Read(const Json& in,
                                                                             ObjectReference& value,
                                                                             JsonReadContext& ctx) {
    // A text means an asset name; any other JSON is read as a scene reference. `value` is assigned
    // only after a successful read.
    if (in.is_string()) {
        AssetRef<SettingsAsset> asset;
        if (!JsonCodec<AssetRef<SettingsAsset>>::Read(in, asset, ctx)) return false;
        value = ObjectReference(std::move(asset));
        return true;
    }
    Ref<Object> object;
    if (!JsonCodec<Ref<Object>>::Read(in, object, ctx)) return false;
    value = ObjectReference(object.get());
    return true;
}

}  // namespace engine
