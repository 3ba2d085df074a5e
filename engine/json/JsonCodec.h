#pragma once
// JSON codecs: how each C++ value is written to and read from a JSON tree, for
// saved records, settings assets, scenes and prefabs alike. The encoding is fixed
// once for all of them:
//
// - records (types with `Fields`) are objects whose members are the fields under
//   their declared names, in declaration order; registered records also carry
//   "$type" as their first member where the context asks for type names; a record
//   with `OnBeforeSerialize()` / `OnAfterDeserialize()` has it called before it
//   is written / after its fields are read (keyed tables build their lookups);
//   a record with `std::string OutOfRange() const` has it asked after that: a
//   non-empty answer (why a value is out of its range) is an error of the read,
//   and the record goes back to its default;
// - enums are written as their integer values (read also from member names);
// - floats as the shortest text that reads back to the same float (when the tree
//   is printed with JsonText::Write; nlohmann's dump() may print more digits);
//   NaN and the infinities as the texts "NaN", "Infinity", "-Infinity" (refused
//   both ways, with enum values that name no member, when the context has
//   strictValues: saved records);
// - DateTime as ISO 8601 UTC text;
// - maps with text keys and with named-enum keys are objects (enum keys by member
//   name); maps with other keys are lists of {"Key": k, "Value": v}; std::pair is
//   {"Key", "Value"}; std::optional is the value or null;
// - std::shared_ptr<T> of a shared asset saved by name (SavedByName: materials,
//   meshes, clips) is the asset's name or null;
// - any other std::shared_ptr<T> is null or the pointee; a pointee of a registered record
//   type always carries "$type", so a pointer to a base reads back as the derived
//   record it held. Only known record types (JsonRecordRegistry) are ever made.
//
// Reading: a missing field keeps its default; a field of the wrong JSON kind is
// reported through the context and keeps its default (null is accepted silently
// for texts, records and collections, which have no null); unknown members are
// ignored; an element of a list or a map value that fails keeps the element's
// default, a map key that fails skips its entry. A "$type" that does not name the
// expected type rejects the whole read.
//
// Other types plug in by specialising JsonCodec<T> (and, to be named in "$type",
// JsonTypeName<T>; to shape a top-level value, JsonShapeOf<T>):
//
//   template <class T> struct engine::JsonCodec<Ref<T>> {
//       static void Write(Json& out, const Ref<T>& value, JsonWriteContext& ctx);
//       static bool Read(const Json& in, Ref<T>& value, JsonReadContext& ctx);
//   };
//
// Read returns false when it kept the value unchanged because the JSON could not
// be used (wrong kind, rejected type name); it reports why through the context.
//
// Sections: 1. specialisation point and field visitors, 2. helpers, 3. scalars
// and records (the primary template), 4. text and DateTime, 5. containers,
// 6. pointers, 7. type-erased operations.

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/calendar/DateTime.h"
#include "engine/json/JsonContext.h"
#include "engine/json/JsonFloat.h"
#include "engine/json/JsonFwd.h"
#include "engine/json/JsonRecordRegistry.h"
#include "engine/json/JsonText.h"
#include "engine/json/JsonTypeName.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// ---- 1. Specialisation point and field visitors ----------------------------------

// JsonCodec<T> (declared in JsonFwd.h) writes and reads one C++ type. The
// primary template handles bool, integers, floats, enums and records; partial
// specialisations below handle the rest.

/// The JSON kind of a type at the top level of a stored value.
template <class T, class Enable = void>
struct JsonShapeOf {
    static constexpr JsonShape value = HasFields<T> ? JsonShape::Object : JsonShape::Scalar;
};

/// Fields visitor that writes each field as a member of a JSON object.
class JsonFieldWriter {
public:
    JsonFieldWriter(Json& object, JsonWriteContext& ctx) : object_(object), ctx_(ctx) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        Json& slot = object_[std::string(name)];
        JsonContext::Scope scope(ctx_, name);
        JsonCodec<std::remove_const_t<T>>::Write(slot, field, ctx_);
    }

private:
    Json& object_;
    JsonWriteContext& ctx_;
};

/// Fields visitor that reads each field from the member of the same name;
/// missing members keep the field's value.
class JsonFieldReader {
public:
    JsonFieldReader(const Json& object, JsonReadContext& ctx) : object_(object), ctx_(ctx) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (ctx_.Rejected() || !object_.is_object()) return;
        auto it = object_.find(std::string(name));
        if (it == object_.end()) return;
        JsonContext::Scope scope(ctx_, name);
        JsonCodec<T>::Read(*it, field, ctx_);
    }

private:
    const Json& object_;
    JsonReadContext& ctx_;
};

/// Writes the fields of `value` into `object` (made an object if it is not one),
/// after any members already there. No "$type" is added.
template <HasFields T>
void WriteFields(Json& object, const T& value, JsonWriteContext& ctx) {
    if (!object.is_object()) object = Json::object();
    JsonFieldWriter writer(object, ctx);
    // Fields is declared non-const for the readers' sake; the writer only reads.
    const_cast<T&>(value).Fields(writer);
}

/// Reads the fields of `value` from the members of `object`.
template <HasFields T>
void ReadFields(const Json& object, T& value, JsonReadContext& ctx) {
    JsonFieldReader reader(object, ctx);
    value.Fields(reader);
}

/// The JSON of one value.
template <class T>
Json ToJson(const T& value, JsonWriteContext& ctx) {
    Json out;
    JsonCodec<T>::Write(out, value, ctx);
    return out;
}

/// Reads one value; false when it was left unchanged.
template <class T>
bool FromJson(const Json& in, T& value, JsonReadContext& ctx) {
    return JsonCodec<T>::Read(in, value, ctx);
}

// ---- 2. Helpers ------------------------------------------------------------------

namespace detail {

inline const char* JsonKindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::boolean:
            return "true or false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unreadable value";
    }
}

/// What happens to a value that cannot be read: inside a record it keeps its
/// default; at the top level there is no value.
inline std::string_view KeptDefault(const JsonContext& ctx) {
    return ctx.Path().empty() ? "; no value was read" : "; the default is kept";
}

/// "expected <expected>, found <kind>; the default is kept".
inline void Mismatch(JsonReadContext& ctx, std::string_view expected, const Json& found) {
    ctx.Error("expected " + std::string(expected) + ", found " + JsonKindName(found) +
              std::string(KeptDefault(ctx)));
}

/// How messages name a type: its full name, or a neutral phrase.
template <class T>
std::string TypeLabel() {
    const std::string qualified = JsonTypeName<T>::Get();
    if (qualified.empty()) return "the declared type";
    return std::string(JsonRecordRegistry::SplitQualifiedName(qualified).first);
}

/// Checks the "$type" member of an object whose declared type is exactly T
/// (records, collections); true when absent or naming T.
template <class T>
bool CheckExactTypeName(const Json& object, JsonReadContext& ctx) {
    auto it = object.find("$type");
    if (it == object.end()) return true;
    if (!it->is_string()) {
        ctx.Reject("\"$type\" must be a text");
        return false;
    }
    const std::string& name = it->template get_ref<const std::string&>();
    if (name == JsonTypeName<T>::Get()) return true;
    const JsonRecordType* record = JsonRecordRegistry::Instance().Resolve(name);
    if (record && record->type == std::type_index(typeid(T))) return true;
    if (!record)
        ctx.Reject("type \"" + name + "\" is not a known record type");
    else
        ctx.Reject("type \"" + name + "\" cannot be read as " + TypeLabel<T>());
    return false;
}

/// Adds "$type" as the first member when the context asks for it and T has a name.
template <class T>
void WriteTypeName(Json& object, JsonWriteContext& ctx) {
    if (!ctx.TakeTypeName()) return;
    std::string name = JsonTypeName<T>::Get();
    if (!name.empty()) object["$type"] = std::move(name);
}

/// Integer limits as 64-bit values (char types included, which std::in_range excludes).
template <class T>
bool IntegerFits(int64_t v) {
    if constexpr (std::is_signed_v<T>)
        return v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
               v <= static_cast<int64_t>(std::numeric_limits<T>::max());
    else
        return v >= 0 &&
               static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<T>::max());
}
template <class T>
bool IntegerFits(uint64_t v) {
    return v <= static_cast<uint64_t>(std::numeric_limits<T>::max());
}

template <class T>
std::string IntegerRange() {
    if constexpr (std::is_signed_v<T>)
        return std::to_string(static_cast<int64_t>(std::numeric_limits<T>::min())) + " to " +
               std::to_string(static_cast<int64_t>(std::numeric_limits<T>::max()));
    else
        return "0 to " + std::to_string(static_cast<uint64_t>(std::numeric_limits<T>::max()));
}

template <class T>
bool ReadInteger(const Json& j, T& value, JsonReadContext& ctx) {
    std::string text;
    if (j.is_number_unsigned()) {
        const auto u = j.template get<uint64_t>();
        if (IntegerFits<T>(u)) {
            value = static_cast<T>(u);
            return true;
        }
        text = std::to_string(u);
    } else if (j.is_number_integer()) {
        const auto i = j.template get<int64_t>();
        if (IntegerFits<T>(i)) {
            value = static_cast<T>(i);
            return true;
        }
        text = std::to_string(i);
    } else if (j.is_number_float()) {
        // Other writers put whole numbers as 3.0; accept them when exact.
        const double d = j.template get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) {
            Mismatch(ctx, "an integer", j);
            return false;
        }
        if (d >= -9223372036854775808.0 && d < 0 && IntegerFits<T>(static_cast<int64_t>(d))) {
            value = static_cast<T>(static_cast<int64_t>(d));
            return true;
        }
        if (d >= 0 && d < 18446744073709551616.0 && IntegerFits<T>(static_cast<uint64_t>(d))) {
            value = static_cast<T>(static_cast<uint64_t>(d));
            return true;
        }
        text = JsonText::FormatNumber(d);
    } else {
        Mismatch(ctx, "an integer", j);
        return false;
    }
    ctx.Error("expected an integer from " + IntegerRange<T>() + ", found " + text +
              std::string(KeptDefault(ctx)));
    return false;
}

template <class T>
bool ReadFloating(const Json& j, T& value, JsonReadContext& ctx) {
    if (j.is_string()) {
        const auto& s = j.template get_ref<const std::string&>();
        if (s != "NaN" && s != "Infinity" && s != "-Infinity") {
            Mismatch(ctx, "a number", j);
            return false;
        }
        if (ctx.strictValues) {
            ctx.Error("expected a finite number, found \"" + s + "\"" +
                      std::string(KeptDefault(ctx)));
            return false;
        }
        if (s == "NaN")
            value = std::numeric_limits<T>::quiet_NaN();
        else
            value = s == "Infinity" ? std::numeric_limits<T>::infinity()
                                    : -std::numeric_limits<T>::infinity();
        return true;
    }
    if (!j.is_number()) {
        Mismatch(ctx, "a number", j);
        return false;
    }
    const double d = j.template get<double>();
    if constexpr (std::is_same_v<T, float>) {
        const float f = JsonFloat::FromJsonNumber(d);
        if (std::isfinite(d) && !std::isfinite(f)) {
            ctx.Error("the number " + JsonText::FormatNumber(d) + " is too large for a float" +
                      std::string(detail::KeptDefault(ctx)));
            return false;
        }
        value = f;
    } else {
        if (ctx.strictValues && (!std::isfinite(d) || !std::isfinite(static_cast<T>(d)))) {
            ctx.Error("expected a finite number" + std::string(KeptDefault(ctx)));
            return false;
        }
        value = static_cast<T>(d);
    }
    return true;
}

template <class T>
void WriteFloating(Json& j, T value, JsonWriteContext& ctx) {
    if (ctx.strictValues && !std::isfinite(value)) {
        ctx.Error("the number is not finite and cannot be written; written as null");
        j = nullptr;
        return;
    }
    if (std::isnan(value))
        j = "NaN";
    else if (std::isinf(value))
        j = value > 0 ? "Infinity" : "-Infinity";
    else if constexpr (std::is_same_v<T, float>)
        j = JsonFloat::ToJsonNumber(value);
    else
        j = static_cast<double>(value);
}

/// Depth guard for one object level of a read.
class ReadDepth {
public:
    explicit ReadDepth(JsonReadContext& ctx) : ctx_(ctx), ok_(ctx.Enter()) {}
    ~ReadDepth() {
        if (ok_) ctx_.Leave();
    }
    ReadDepth(const ReadDepth&) = delete;
    ReadDepth& operator=(const ReadDepth&) = delete;
    explicit operator bool() const { return ok_; }

private:
    JsonReadContext& ctx_;
    bool ok_;
};

}  // namespace detail

// ---- 3. Scalars and records: the primary template --------------------------------

template <class T, class Enable>
struct JsonCodec {
    static void Write(Json& j, const T& value, JsonWriteContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            j = value;
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            if constexpr (NamedEnum<T>) {
                if (ctx.strictValues && !IsValidValue(value))
                    ctx.Error(EnumName(value) + " is not a member of " + detail::TypeLabel<T>() +
                              " and cannot be read back");
            }
            if constexpr (std::is_signed_v<U>)
                j = static_cast<int64_t>(static_cast<U>(value));
            else
                j = static_cast<uint64_t>(static_cast<U>(value));
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_signed_v<T>)
                j = static_cast<int64_t>(value);
            else
                j = static_cast<uint64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            detail::WriteFloating(j, value, ctx);
        } else if constexpr (HasFields<T>) {
            if constexpr (requires(T & t) { t.OnBeforeSerialize(); })
                const_cast<T&>(value).OnBeforeSerialize();
            j = Json::object();
            detail::WriteTypeName<T>(j, ctx);
            WriteFields(j, value, ctx);
        } else {
            static_assert(
                sizeof(T) == 0,
                "no JSON codec for this type: give it Fields or specialise engine::JsonCodec "
                "(Ref and AssetRef fields: include RefCodec.h or AssetRefCodec.h)");
        }
        (void)ctx;
    }

    static bool Read(const Json& j, T& value, JsonReadContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) {
                detail::Mismatch(ctx, "true or false", j);
                return false;
            }
            value = j.template get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            if constexpr (NamedEnum<T>) {
                if (j.is_string()) {
                    T parsed{};
                    if (!TryParseEnum(j.template get_ref<const std::string&>(), parsed) ||
                        (ctx.strictValues && !IsValidValue(parsed))) {
                        ctx.Error("\"" + j.template get<std::string>() + "\" is not a member of " +
                                  detail::TypeLabel<T>() + std::string(detail::KeptDefault(ctx)));
                        return false;
                    }
                    value = parsed;
                    return true;
                }
            }
            U raw{};
            if (!detail::ReadInteger(j, raw, ctx)) return false;
            if constexpr (NamedEnum<T>) {
                if (ctx.strictValues && !IsValidValue(static_cast<T>(raw))) {
                    ctx.Error(EnumName(static_cast<T>(raw)) + " is not a member of " +
                              detail::TypeLabel<T>() + std::string(detail::KeptDefault(ctx)));
                    return false;
                }
            }
            value = static_cast<T>(raw);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            return detail::ReadInteger(j, value, ctx);
        } else if constexpr (std::is_floating_point_v<T>) {
            return detail::ReadFloating(j, value, ctx);
        } else if constexpr (HasFields<T>) {
            if (j.is_null()) return false;
            if (!j.is_object()) {
                detail::Mismatch(ctx, "an object", j);
                return false;
            }
            if (!detail::CheckExactTypeName<T>(j, ctx)) return false;
            detail::ReadDepth depth(ctx);
            if (!depth) return false;
            ReadFields(j, value, ctx);
            if (ctx.Rejected()) return false;
            if constexpr (requires(T & t) { t.OnAfterDeserialize(); }) value.OnAfterDeserialize();
            if constexpr (requires(const T& t) {
                              { t.OutOfRange() } -> std::convertible_to<std::string>;
                          }) {
                if (std::string why = value.OutOfRange(); !why.empty()) {
                    ctx.Error(why + std::string(detail::KeptDefault(ctx)));
                    if constexpr (std::is_default_constructible_v<T> &&
                                  std::is_move_assignable_v<T>)
                        value = T{};
                    return false;
                }
            }
            return true;
        } else {
            static_assert(
                sizeof(T) == 0,
                "no JSON codec for this type: give it Fields or specialise engine::JsonCodec "
                "(Ref and AssetRef fields: include RefCodec.h or AssetRefCodec.h)");
        }
    }
};

// ---- 4. Text and DateTime --------------------------------------------------------

template <>
struct JsonCodec<std::string> {
    static void Write(Json& j, const std::string& value, JsonWriteContext&) { j = value; }
    static bool Read(const Json& j, std::string& value, JsonReadContext& ctx) {
        if (j.is_null()) return false;
        if (!j.is_string()) {
            detail::Mismatch(ctx, "a text", j);
            return false;
        }
        value = j.get<std::string>();
        return true;
    }
};

template <>
struct JsonCodec<DateTime> {
    static void Write(Json& j, const DateTime& value, JsonWriteContext&) {
        j = value.ToIsoString();
    }
    static bool Read(const Json& j, DateTime& value, JsonReadContext& ctx) {
        if (!j.is_string()) {
            detail::Mismatch(ctx, "an ISO 8601 UTC date and time", j);
            return false;
        }
        if (!DateTime::TryParseIso(j.get_ref<const std::string&>(), value)) {
            ctx.Error("\"" + j.get<std::string>() + "\" is not an ISO 8601 UTC date and time" +
                      std::string(detail::KeptDefault(ctx)));
            return false;
        }
        return true;
    }
};

// ---- 5. Containers ---------------------------------------------------------------

template <class T, class A>
struct JsonShapeOf<std::vector<T, A>> {
    static constexpr JsonShape value = JsonShape::Array;
};
template <class T, size_t N>
struct JsonShapeOf<std::array<T, N>> {
    static constexpr JsonShape value = JsonShape::Array;
};
template <class K, class V>
struct JsonShapeOf<std::pair<K, V>> {
    static constexpr JsonShape value = JsonShape::Object;
};
template <class T>
struct JsonShapeOf<std::optional<T>> {
    static constexpr JsonShape value = JsonShapeOf<T>::value;
};

namespace detail {

/// The list inside a value read as a list: the array itself, or the "$values" of a
/// {"$type", "$values"} wrapper (a top-level list of the Auto adapter). Null when
/// the value is no list (reported, unless it is null).
template <class L>
const Json* ListItems(const Json& j, JsonReadContext& ctx) {
    if (j.is_array()) return &j;
    if (j.is_object()) {
        auto values = j.find("$values");
        if (values != j.end()) {
            if (!CheckExactTypeName<L>(j, ctx)) return nullptr;
            if (values->is_array()) return &*values;
            Mismatch(ctx, "a list", *values);
            return nullptr;
        }
    }
    if (!j.is_null()) Mismatch(ctx, "a list", j);
    return nullptr;
}

}  // namespace detail

template <class T, class A>
struct JsonCodec<std::vector<T, A>> {
    static void Write(Json& j, const std::vector<T, A>& value, JsonWriteContext& ctx) {
        j = Json::array();
        size_t i = 0;
        for (const T& item : value) {
            JsonContext::Scope scope(ctx, i++);
            Json& slot = j.emplace_back();
            JsonCodec<T>::Write(slot, item, ctx);
        }
    }
    static bool Read(const Json& j, std::vector<T, A>& value, JsonReadContext& ctx) {
        const Json* items = detail::ListItems<std::vector<T, A>>(j, ctx);
        if (!items) return false;
        std::vector<T, A> out;
        out.reserve(items->size());
        for (size_t i = 0; i < items->size() && !ctx.Rejected(); ++i) {
            JsonContext::Scope scope(ctx, i);
            T item{};
            JsonCodec<T>::Read((*items)[i], item, ctx);
            out.push_back(std::move(item));
        }
        if (ctx.Rejected()) return false;
        value = std::move(out);
        return true;
    }
};

template <class T, size_t N>
struct JsonCodec<std::array<T, N>> {
    static void Write(Json& j, const std::array<T, N>& value, JsonWriteContext& ctx) {
        j = Json::array();
        for (size_t i = 0; i < N; ++i) {
            JsonContext::Scope scope(ctx, i);
            JsonCodec<T>::Write(j.emplace_back(), value[i], ctx);
        }
    }
    static bool Read(const Json& j, std::array<T, N>& value, JsonReadContext& ctx) {
        const Json* items = detail::ListItems<std::array<T, N>>(j, ctx);
        if (!items) return false;
        if (items->size() != N) {
            ctx.Error("expected a list of " + std::to_string(N) + " items, found " +
                      std::to_string(items->size()) + std::string(detail::KeptDefault(ctx)));
            return false;
        }
        std::array<T, N> out = value;
        for (size_t i = 0; i < N && !ctx.Rejected(); ++i) {
            JsonContext::Scope scope(ctx, i);
            JsonCodec<T>::Read((*items)[i], out[i], ctx);
        }
        if (ctx.Rejected()) return false;
        value = std::move(out);
        return true;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Write(Json& j, const std::optional<T>& value, JsonWriteContext& ctx) {
        if (value)
            JsonCodec<T>::Write(j, *value, ctx);
        else
            j = nullptr;
    }
    static bool Read(const Json& j, std::optional<T>& value, JsonReadContext& ctx) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        T item{};
        if (value) item = *value;
        if (!JsonCodec<T>::Read(j, item, ctx)) return false;
        value = std::move(item);
        return true;
    }
};

template <class K, class V>
struct JsonCodec<std::pair<K, V>> {
    static void Write(Json& j, const std::pair<K, V>& value, JsonWriteContext& ctx) {
        j = Json::object();
        detail::WriteTypeName<std::pair<K, V>>(j, ctx);
        {
            JsonContext::Scope scope(ctx, "Key");
            JsonCodec<std::remove_const_t<K>>::Write(j["Key"], value.first, ctx);
        }
        JsonContext::Scope scope(ctx, "Value");
        JsonCodec<V>::Write(j["Value"], value.second, ctx);
    }
    static bool Read(const Json& j, std::pair<K, V>& value, JsonReadContext& ctx) {
        if (!j.is_object()) {
            if (!j.is_null()) detail::Mismatch(ctx, "an object with \"Key\" and \"Value\"", j);
            return false;
        }
        if (!detail::CheckExactTypeName<std::pair<K, V>>(j, ctx)) return false;
        auto key = j.find("Key");
        if (key == j.end()) {
            ctx.Error("the entry has no \"Key\"; it is skipped");
            return false;
        }
        std::pair<std::remove_const_t<K>, V> out{};
        {
            JsonContext::Scope scope(ctx, "Key");
            if (!JsonCodec<std::remove_const_t<K>>::Read(*key, out.first, ctx)) return false;
        }
        if (auto v = j.find("Value"); v != j.end()) {
            JsonContext::Scope scope(ctx, "Value");
            JsonCodec<V>::Read(*v, out.second, ctx);
        }
        if (ctx.Rejected()) return false;
        value = std::move(out);
        return true;
    }
};

namespace detail {

template <class K>
constexpr bool kTextKey = std::is_same_v<K, std::string>;
template <class K>
constexpr bool kObjectKey = kTextKey<K> || NamedEnum<K>;

template <class M>
constexpr bool kInsertionOrdered = false;
template <class K, class V, class C, class A>
constexpr bool kInsertionOrdered<nlohmann::ordered_map<K, V, C, A>> = true;

/// Adds an entry whose key the map does not hold yet (the members of a parsed
/// object are unique) without the lookup `out[k]` makes, which is linear in an
/// insertion-ordered map; a sorted map takes members written in its order at
/// its end in constant time.
template <class M, class K, class V>
void AddUniqueEntry(M& out, K&& k, V&& v) {
    if constexpr (kInsertionOrdered<M>)
        static_cast<typename M::Container&>(out).emplace_back(std::forward<K>(k),
                                                              std::forward<V>(v));
    else if constexpr (requires { typename M::key_compare; })
        out.emplace_hint(out.end(), std::forward<K>(k), std::forward<V>(v));
    else
        out.emplace(std::forward<K>(k), std::forward<V>(v));
}

/// Maps: objects for text and named-enum keys, lists of {"Key","Value"} otherwise.
template <class M>
struct MapCodec {
    using K = typename M::key_type;
    using V = typename M::mapped_type;

    static void Write(Json& j, const M& value, JsonWriteContext& ctx) {
        if constexpr (kObjectKey<K>) {
            j = Json::object();
            WriteTypeName<M>(j, ctx);
            for (const auto& [k, v] : value) {
                std::string key;
                if constexpr (kTextKey<K>) {
                    // Map keys are unique: appended without the lookup `j[key]`
                    // makes, which would be quadratic in the entries. "$type" may
                    // be there already.
                    if (k != "$type") {
                        JsonContext::Scope scope(ctx, k);
                        Json::object_t::Container& members = j.get_ref<Json::object_t&>();
                        JsonCodec<V>::Write(members.emplace_back(k, nullptr).second, v, ctx);
                        continue;
                    }
                    key = k;
                } else {
                    key = EnumName(k);
                    if (ctx.strictValues && !IsValidValue(k))
                        ctx.Error("key " + key + " is not a member of " + TypeLabel<K>() +
                                  " and cannot be read back");
                }
                JsonContext::Scope scope(ctx, key);
                JsonCodec<V>::Write(j[key], v, ctx);
            }
        } else {
            j = Json::array();
            size_t i = 0;
            for (const auto& [k, v] : value) {
                JsonContext::Scope scope(ctx, i++);
                JsonCodec<std::pair<K, V>>::Write(j.emplace_back(), std::pair<K, V>(k, v), ctx);
            }
        }
    }

    static bool Read(const Json& j, M& value, JsonReadContext& ctx) {
        M out;
        if constexpr (kObjectKey<K>) {
            if (!j.is_object()) {
                if (!j.is_null()) Mismatch(ctx, "an object", j);
                return false;
            }
            if (!CheckExactTypeName<M>(j, ctx)) return false;
            for (auto it = j.begin(); it != j.end() && !ctx.Rejected(); ++it) {
                const std::string& key = it.key();
                if (key == "$type") continue;
                JsonContext::Scope scope(ctx, key);
                K k{};
                if constexpr (kTextKey<K>) {
                    k = key;
                } else if (!TryParseEnum(key, k) || (ctx.strictValues && !IsValidValue(k))) {
                    ctx.Error("\"" + key + "\" is not a member of " + TypeLabel<K>() +
                              "; the entry is skipped");
                    continue;
                }
                V v{};
                JsonCodec<V>::Read(it.value(), v, ctx);
                if constexpr (kTextKey<K>)
                    AddUniqueEntry(out, std::move(k), std::move(v));
                else
                    out[std::move(k)] = std::move(v);
            }
        } else {
            const Json* items = ListItems<M>(j, ctx);
            if (!items) return false;
            for (size_t i = 0; i < items->size() && !ctx.Rejected(); ++i) {
                JsonContext::Scope scope(ctx, i);
                std::pair<K, V> entry{};
                if (!JsonCodec<std::pair<K, V>>::Read((*items)[i], entry, ctx)) continue;
                out[std::move(entry.first)] = std::move(entry.second);
            }
        }
        if (ctx.Rejected()) return false;
        value = std::move(out);
        return true;
    }
};

template <class M>
constexpr JsonShape kMapShape =
    kObjectKey<typename M::key_type> ? JsonShape::Object : JsonShape::Array;

}  // namespace detail

template <class K, class V, class C, class A>
struct JsonCodec<std::map<K, V, C, A>> : detail::MapCodec<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct JsonCodec<std::unordered_map<K, V, H, E, A>>
    : detail::MapCodec<std::unordered_map<K, V, H, E, A>> {};
/// The insertion-ordered map (iteration order is the text's order).
template <class K, class V, class C, class A>
struct JsonCodec<nlohmann::ordered_map<K, V, C, A>>
    : detail::MapCodec<nlohmann::ordered_map<K, V, C, A>> {};

template <class K, class V, class C, class A>
struct JsonShapeOf<std::map<K, V, C, A>> {
    static constexpr JsonShape value = detail::kMapShape<std::map<K, V, C, A>>;
};
template <class K, class V, class H, class E, class A>
struct JsonShapeOf<std::unordered_map<K, V, H, E, A>> {
    static constexpr JsonShape value = detail::kMapShape<std::unordered_map<K, V, H, E, A>>;
};
template <class K, class V, class C, class A>
struct JsonShapeOf<nlohmann::ordered_map<K, V, C, A>> {
    static constexpr JsonShape value = detail::kMapShape<nlohmann::ordered_map<K, V, C, A>>;
};

// ---- 6. Pointers -----------------------------------------------------------------

template <class T>
struct JsonShapeOf<std::shared_ptr<T>> {
    static constexpr JsonShape value = JsonShape::Pointer;
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Write(Json& j, const std::shared_ptr<T>& value, JsonWriteContext& ctx) {
        if (!value) {
            j = nullptr;
            return;
        }
        std::type_index dynamic = typeid(T);
        const void* object = value.get();
        if constexpr (std::is_polymorphic_v<T>) {
            dynamic = typeid(*value);
            object = dynamic_cast<const void*>(value.get());
        }
        if (const JsonRecordType* record = JsonRecordRegistry::Instance().Find(dynamic)) {
            if (record->shape == JsonShape::Object) ctx.RequestTypeName();
            record->write(j, object, ctx);
            ctx.TakeTypeName();
            return;
        }
        if (dynamic == std::type_index(typeid(T))) {
            JsonCodec<T>::Write(j, *value, ctx);
            return;
        }
        ctx.Error("holds an object of a type that is not a registered record type (" +
                  detail::TypeLabel<T>() + " expected); written as null");
        j = nullptr;
    }

    static bool Read(const Json& j, std::shared_ptr<T>& value, JsonReadContext& ctx) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        if (j.is_object()) {
            if (auto it = j.find("$type"); it != j.end()) return ReadNamed(j, *it, value, ctx);
        }
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            auto object = std::make_shared<T>();
            if (!JsonCodec<T>::Read(j, *object, ctx)) return false;
            value = std::move(object);
            return true;
        } else {
            ctx.Error("the object has no \"$type\" naming a type derived from " +
                      detail::TypeLabel<T>() + std::string(detail::KeptDefault(ctx)));
            return false;
        }
    }

private:
    static bool ReadNamed(const Json& j, const Json& typeName, std::shared_ptr<T>& value,
                          JsonReadContext& ctx) {
        if (!typeName.is_string()) {
            ctx.Reject("\"$type\" must be a text");
            return false;
        }
        const std::string& name = typeName.get_ref<const std::string&>();
        const JsonRecordType* record = JsonRecordRegistry::Instance().Resolve(name);
        if (!record) {
            ctx.Reject("type \"" + name + "\" is not a known record type");
            return false;
        }
        if (!TypeRegistry::Instance().IsAssignable(typeid(T), record->type)) {
            ctx.Reject("type \"" + name + "\" cannot be read as " + detail::TypeLabel<T>());
            return false;
        }
        if (!record->make) {
            ctx.Reject("type \"" + name + "\" is abstract and cannot be made");
            return false;
        }
        std::shared_ptr<void> object = record->make();
        if (!record->read(j, object.get(), ctx) || ctx.Rejected()) return false;
        auto base = TypeRegistry::Instance().Upcast(std::move(object), record->type, typeid(T));
        if (!base) {
            ctx.Reject("type \"" + name + "\" cannot be converted to " + detail::TypeLabel<T>());
            return false;
        }
        value = std::static_pointer_cast<T>(std::move(base));
        return true;
    }
};

/// Shared assets saved by name (a material, a mesh, a clip): the asset's name as
/// a text, or null. Reading loads the asset by name through the type's own
/// Load, so every reader of a name gets the one shared asset. A type opts in
/// with a member next to its declaration,
///   static constexpr bool kSavedByName = true;
/// and names its assets with an AssetNameOf(const T&) beside it.
template <class T>
concept SavedByName = requires {
    requires T::kSavedByName;
};

template <SavedByName T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Write(Json& out, const std::shared_ptr<T>& value, JsonWriteContext&) {
        if (value)
            out = AssetNameOf(*value);
        else
            out = nullptr;
    }
    static bool Read(const Json& in, std::shared_ptr<T>& value, JsonReadContext& ctx) {
        if (in.is_null()) {
            value = nullptr;
            return true;
        }
        if (!in.is_string()) {
            detail::Mismatch(ctx, "an asset name", in);
            return false;
        }
        const std::string& name = in.template get_ref<const std::string&>();
        value = name.empty() ? nullptr : T::Load(name);
        if (!value && !name.empty())
            ctx.Error("asset \"" + name + "\" could not be loaded; the field stays empty");
        return true;
    }
};

// ---- 7. Type-erased operations ---------------------------------------------------

/// The JSON operations of T behind plain function pointers (one instance per T).
template <class T>
const JsonRecordType& JsonRecordTypeOf() {
    static const JsonRecordType ops = [] {
        JsonRecordType r;
        r.type = typeid(T);
        r.shape = JsonShapeOf<T>::value;
        r.write = [](Json& out, const void* value, JsonWriteContext& ctx) {
            JsonCodec<T>::Write(out, *static_cast<const T*>(value), ctx);
        };
        r.read = [](const Json& in, void* value, JsonReadContext& ctx) {
            return JsonCodec<T>::Read(in, *static_cast<T*>(value), ctx);
        };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            r.make = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        r.qualifiedName = &JsonTypeName<T>::Get;
        return r;
    }();
    return ops;
}

}  // namespace engine
