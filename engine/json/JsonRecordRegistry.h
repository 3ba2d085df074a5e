#pragma once
// The known record types: the only types a stored "$type" may name. Each entry is
// a type of the TypeRegistry plus its type-erased JSON read, write and factory,
// added by RegisterRecord<T> (engine/json/RegisterRecord.h). The adapters, the
// pointer codec and the settings-asset loader resolve stored names here; a name
// outside this table is never instantiated.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/json/JsonContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

/// The JSON kind a type is written as; decides how a top-level value carries
/// its type name (objects get "$type", arrays are wrapped in "$values").
enum class JsonShape { Scalar, Object, Array, Pointer };

/// JSON operations of one C++ type, on pointers to exactly that type.
struct JsonRecordType {
    std::type_index type = typeid(void);
    JsonShape shape = JsonShape::Scalar;
    void (*write)(Json& out, const void* value, JsonWriteContext& ctx) = nullptr;
    /// False when the value was refused (wrong JSON kind or rejected type name).
    bool (*read)(const Json& in, void* value, JsonReadContext& ctx) = nullptr;
    /// A default instance; null for abstract or non-default-constructible types.
    std::shared_ptr<void> (*make)() = nullptr;
    /// "<full name>, <module>", or empty when the type has no name.
    std::string (*qualifiedName)() = nullptr;
};

class JsonRecordRegistry {
public:
    static JsonRecordRegistry& Instance();

    void Add(const JsonRecordType& type);
    /// The entry of a C++ type, while that type is also in the TypeRegistry.
    const JsonRecordType* Find(std::type_index type) const;
    /// Resolves "<full name>, <module>" (generic names with nested brackets
    /// included) to a known record type, or null.
    const JsonRecordType* Resolve(std::string_view qualifiedName,
                                  const TypeInfo** info = nullptr) const;

    /// Splits at the last comma outside brackets: "List`1[[A, M]], mscorlib" ->
    /// {"List`1[[A, M]]", "mscorlib"}. No comma: the module is empty.
    static std::pair<std::string_view, std::string_view> SplitQualifiedName(
        std::string_view qualifiedName);

    /// Forgets every record type (tests); the built-in ones come back on next use.
    void Clear();

private:
    std::unordered_map<std::type_index, JsonRecordType> types_;
};

}  // namespace engine
