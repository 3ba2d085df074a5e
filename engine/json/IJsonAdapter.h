#pragma once
// The JSON adapter of the saved records: turns a record into one JSON text and
// back, with its type name embedded so the record can be rebuilt without being
// told its type. The preference manager holds one; the two implementations
// differ in where they write type names (TypeNamesAllAdapter, TypeNamesAutoAdapter).
//
// Reading never throws and never builds a type that is not a known record type:
// malformed text, an unknown or unexpected "$type", or a top-level value of the
// wrong kind give no value and one logged error.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/AnyRecord.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonRecordRegistry.h"

namespace engine {

class IJsonAdapter {
public:
    virtual ~IJsonAdapter() = default;

    // ---- type-erased core ----
    /// The text of `*value`, an object of exactly `type.type`.
    virtual std::string SerializeErased(const void* value, const JsonRecordType& type) = 0;
    /// Reads into `*out`, an object of exactly `type.type`; false on failure, when
    /// `*out` may be partly filled (the typed forms below protect the caller's value).
    virtual bool DeserializeErased(std::string_view text, void* out,
                                   const JsonRecordType& type) = 0;
    /// Rebuilds the record named by the text's top-level "$type"; a bare JSON
    /// text, boolean, integer or number gives std::string, bool, int64_t or double.
    virtual AnyRecord Deserialize(std::string_view text) = 0;

    // ---- typed front end ----
    template <class T>
    std::string Serialize(const T& value) {
        return SerializeErased(&value, JsonRecordTypeOf<T>());
    }
    /// Serialises a record of a run-time type; empty text (and an error) when its
    /// type is not a known record type.
    std::string Serialize(const AnyRecord& record);

    /// Reads a T; fields absent from the text keep the values `out` had. On failure
    /// `out` is unchanged.
    template <class T>
    bool Deserialize(std::string_view text, T& out) {
        if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
            T read(out);
            if (!DeserializeErased(text, &read, JsonRecordTypeOf<T>())) return false;
            out = std::move(read);
            return true;
        } else {
            return DeserializeErased(text, &out, JsonRecordTypeOf<T>());
        }
    }
    /// Reads a T over a default T.
    template <class T>
    std::optional<T> TryDeserialize(std::string_view text) {
        T value{};
        if (!DeserializeErased(text, &value, JsonRecordTypeOf<T>())) return std::nullopt;
        return value;
    }
    /// Reads the record as a T or a type derived from it, as "$type" says.
    template <class T>
    std::shared_ptr<T> DeserializeShared(std::string_view text) {
        std::shared_ptr<T> value;
        if (!DeserializeErased(text, &value, JsonRecordTypeOf<std::shared_ptr<T>>()))
            return nullptr;
        return value;
    }
};

}  // namespace engine
