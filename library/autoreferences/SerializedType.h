#pragma once
// A type stored by name: "<full name>, <module>" as the type registry prints
// it ("Module.General.AutoReferences.AutoReferencesManager, GeneralModule"),
// empty for no type. The name is resolved through the registry when the
// record is loaded; every name set or resolved is cached in TypeMap().
//
// Throws: SetType and the name constructor throw ArgumentNullError for no
// type; OnAfterDeserialize throws ArgumentError for a name that no longer
// resolves. Read from JSON, that failure rejects the read instead (the
// record does not load) and is reported through the read's context.

#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/json/JsonCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace Module::General::AutoReferences {

class SerializedType {
public:
    static constexpr const char* EMPTY_CLASS = "(None)";
    static constexpr const char* DESERIALIZE_EXCEPTION_MESSAGE =
        "Serialized class cannot be deserialized";
    static constexpr const char* SEPARATOR = ", ";

    /// Stored name -> type, shared by all instances.
    static std::unordered_map<std::string, std::type_index>& TypeMap();

    SerializedType() = default;
    SerializedType(const engine::TypeInfo& type) { SetType(&type); }
    /// Resolves the name through the type registry; throws when it does not resolve.
    explicit SerializedType(std::string_view assemblyQualifiedName);
    template <class T>
    static SerializedType Of() {
        return SerializedType(engine::TypeRegistry::Instance().Find<T>());
    }

    const engine::TypeInfo* Type() const { return type_; }
    void SetType(const engine::TypeInfo* value);
    operator const engine::TypeInfo*() const { return type_; }
    explicit operator std::string() const { return serializedName; }

    /// Empty for no type, else "<full name>, <module>".
    static std::string GetSerializedName(const engine::TypeInfo* type);

    /// "(None)" without a type, else the full name.
    std::string ToString() const;

    void OnBeforeSerialize() {}
    void OnAfterDeserialize();

    std::string serializedName;

private:
    explicit SerializedType(const engine::TypeInfo* type) { SetType(type); }

    const engine::TypeInfo* type_ = nullptr;
};

}  // namespace Module::General::AutoReferences

/// Stored as {"serializedName": "..."}.
template <>
struct engine::JsonCodec<Module::General::AutoReferences::SerializedType, void> {
    using SerializedType = Module::General::AutoReferences::SerializedType;
    static void Write(Json& out, const SerializedType& value, JsonWriteContext& ctx);
    static bool Read(const Json& in, SerializedType& value, JsonReadContext& ctx);
};
