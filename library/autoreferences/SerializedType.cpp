/*
 * Keeps a type's stored name and its resolved pointer in step. SetType goes from type to name, and
 * OnAfterDeserialize goes from name back to type, trying the shared TypeMap() before the
 * registry's look-up by name. The JSON codec at the end stores the name alone and resolves it as
 * part of reading.
 */
#include "library/autoreferences/SerializedType.h"

#include "library/autoreferences/AutoReferencesErrors.h"

namespace Module::General::AutoReferences {

// Holds type_index values rather than TypeInfo pointers, so an entry kept after the registry is
// cleared leaves no dangling pointer behind. Built on the first call.
std::unordered_map<std::string, std::type_index>& SerializedType::TypeMap() {
    static std::unordered_map<std::string, std::type_index> typeMap;
    return typeMap;
}

SerializedType::SerializedType(std::string_view assemblyQualifiedName) {
    SetType(engine::TypeRegistry::Instance().FindByQualifiedName(assemblyQualifiedName));
}

// The null check comes first, so a refused call leaves the previous type and name in place.
void SerializedType::SetType(const engine::TypeInfo* value) {
    if (!value) throw ArgumentNullError("value");
    type_ = value;
    serializedName = GetSerializedName(value);
    TypeMap().insert_or_assign(serializedName, value->cppType);
}

std::string SerializedType::GetSerializedName(const engine::TypeInfo* type) {
    return type ? type->fullName + SEPARATOR + type->module : std::string();
}

std::string SerializedType::ToString() const {
    if (!type_ || type_->fullName.empty()) return EMPTY_CLASS;
    return type_->fullName;
}

// An empty name is a valid record meaning no type. For any other name type_ is assigned only once
// a type is found, so a throw leaves it unchanged.
void SerializedType::OnAfterDeserialize() {
    if (serializedName.empty()) {
        type_ = nullptr;
        return;
    }
    auto& registry = engine::TypeRegistry::Instance();
    auto& typeMap = TypeMap();
    if (auto it = typeMap.find(serializedName); it != typeMap.end()) {
        // A registry cleared since (tests) falls through to a fresh look-up.
        if (const engine::TypeInfo* cached = registry.Find(it->second)) {
            type_ = cached;
            return;
        }
    }
    const engine::TypeInfo* found = registry.FindByQualifiedName(serializedName);
    if (!found) throw ArgumentError(DESERIALIZE_EXCEPTION_MESSAGE, serializedName);
    // Overwrites an entry whose type_index the registry no longer knows; a plain insert would keep
    // the stale one.
    typeMap.insert_or_assign(serializedName, found->cppType);
    type_ = found;
}

}  // namespace Module::General::AutoReferences

namespace engine {

void JsonCodec<Module::General::AutoReferences::SerializedType, void>::Write(
    Json& out, const SerializedType& value, JsonWriteContext&) {
    out = Json::object();
    out["serializedName"] = value.serializedName;
}

bool JsonCodec<Module::General::AutoReferences::SerializedType, void>::Read(const Json& in,
                                                                            SerializedType& value,
                                                                            JsonReadContext& ctx) {
    // A JSON null returns false without reporting a mismatch, whereas an object lacking the key
    // loads as no type.
    if (in.is_null()) return false;
    const Json* name =
        in.is_object() && in.contains("serializedName") ? &in["serializedName"] : nullptr;
    if (!in.is_object() || (name && !name->is_string())) {
        detail::Mismatch(ctx, "an object with a \"serializedName\" text", in);
        return false;
    }
    // Resolved in a temporary, so a name that fails leaves the caller's value untouched.
    SerializedType read;
    if (name) read.serializedName = name->get<std::string>();
    try {
        read.OnAfterDeserialize();
    } catch (const Module::General::AutoReferences::ArgumentError& e) {
        ctx.Reject(std::string(e.what()) + ": \"" + e.paramName() + "\"");
        return false;
    }
    value = std::move(read);
    return true;
}

}  // namespace engine
