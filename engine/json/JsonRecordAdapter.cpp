/*
 * Turns values into JSON text and back through the type-erased read, write and make functions of a
 * JsonRecordType. Each call builds its own context from the adapter's settings, and an exception
 * thrown while a value is read or written becomes an error on that context. The typed calls get
 * the record type from the caller; the untyped Deserialize has to find it, from the JSON kind for
 * scalars and from "$type" through the registry for objects.
 */
#include "engine/json/JsonRecordAdapter.h"

#include <exception>

#include "engine/json/JsonText.h"
#include "engine/json/RegisterRecord.h"

namespace engine {

namespace {

// The values a bare JSON scalar at the top level is rebuilt as.
void EnsureBuiltinRecords() {
    // The tag carries a type as an ordinary argument, so one lambda can register all four types.
    auto add = [](auto tag) {
        using T = typename decltype(tag)::type;
        // Find returns null once either registry has lost the type, so a cleared registry is
        // filled again on the next bare scalar.
        if (JsonRecordRegistry::Instance().Find(typeid(T))) return;
        // `name` and `module` below are views into this string, so it must outlive the
        // RegisterRecord call.
        const std::string qualified = JsonTypeName<T>::Get();
        auto [name, module] = JsonRecordRegistry::SplitQualifiedName(qualified);
        RegisterRecord<T>(name, module);
    };
    add(std::type_identity<std::string>{});
    add(std::type_identity<bool>{});
    add(std::type_identity<int64_t>{});
    add(std::type_identity<double>{});
}

template <class T>
AnyRecord MakeBuiltin(T value) {
    EnsureBuiltinRecords();
    return AnyRecord::Of(std::make_shared<T>(std::move(value)));
}

std::string WithoutExceptionPrefix(const char* what) {
    // nlohmann messages start with "[json.exception.<kind>.<id>] ".
    std::string text(what);
    // "[json.exception.type_error.302] type must be string" becomes "type must be string"; a text
    // without the bracketed start is kept whole.
    if (!text.empty() && text.front() == '[') {
        if (auto end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

}  // namespace

JsonRecordAdapter::JsonRecordAdapter(JsonTypeNames typeNames) : typeNames_(typeNames) {}

// An empty result means failure, since even an empty string value is written as two quote
// characters.
std::string JsonRecordAdapter::SerializeErased(const void* value, const JsonRecordType& type) {
    auto ctx = MakeContext<JsonWriteContext>();
    try {
        Json out;
        const std::string name = type.qualifiedName ? type.qualifiedName() : std::string();
        const bool named = !name.empty();
        // Arrays want a name only in Auto mode, where the wrapper below can carry it; scalars and
        // pointers never ask for one here.
        const bool wantsName =
            typeNames_ != JsonTypeNames::None &&
            (type.shape == JsonShape::Object ||
             (type.shape == JsonShape::Array && typeNames_ == JsonTypeNames::Auto));
        if (wantsName && !named)
            ctx.Error(
                "the value's type is not a registered record type; it is written without "
                "\"$type\" and can only be read back as its own type");
        // "$type" is set before "$values" because the tree keeps insertion order, giving
        // {"$type":"...","$values":[...]}.
        if (type.shape == JsonShape::Array && typeNames_ == JsonTypeNames::Auto && named) {
            out = Json::object();
            out["$type"] = name;
            type.write(out["$values"], value, ctx);
        } else {
            // The request has to reach the context before `write` runs, because `write` fills the
            // object itself.
            if (type.shape == JsonShape::Object && typeNames_ == JsonTypeNames::Auto)
                ctx.RequestTypeName();
            type.write(out, value, ctx);
        }
        return JsonText::Write(out);
    } catch (const std::exception& e) {
        ctx.Error(std::string("could not be written: ") + WithoutExceptionPrefix(e.what()));
        return {};
    }
}

// `read` works directly on `out`, so callers must not count on its old content after a false
// result.
bool JsonRecordAdapter::DeserializeErased(std::string_view text, void* out,
                                          const JsonRecordType& type) {
    auto ctx = MakeContext<JsonReadContext>();
    Json json;
    if (!JsonText::Parse(text, json, ctx)) return false;
    try {
        // Comparing the error count shows whether `read` has already explained its refusal; the
        // general message is added only when it stayed silent.
        const size_t before = ctx.ErrorCount();
        const bool ok = type.read(json, out, ctx) && !ctx.Rejected();
        if (!ok && ctx.ErrorCount() == before)
            ctx.Error(std::string("the text holds ") + detail::JsonKindName(json) +
                      ", not a value of the expected type; no value was read");
        return ok;
    } catch (const std::exception& e) {
        ctx.Error("could not be read (" + WithoutExceptionPrefix(e.what()) +
                  "); no value was read");
        return false;
    }
}

AnyRecord JsonRecordAdapter::Deserialize(std::string_view text) {
    auto ctx = MakeContext<JsonReadContext>();
    Json json;
    if (!JsonText::Parse(text, json, ctx)) return {};
    try {
        switch (json.type()) {
            case Json::value_t::string:
                return MakeBuiltin(json.get<std::string>());
            case Json::value_t::boolean:
                return MakeBuiltin(json.get<bool>());
            case Json::value_t::number_integer:
                return MakeBuiltin(json.get<int64_t>());
            // nlohmann parses an integer without a minus sign as unsigned, so 5 arrives here and
            // becomes an int64_t, while 9223372036854775808 is above INT64_MAX and becomes a
            // double.
            case Json::value_t::number_unsigned:
                if (json.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX))
                    return MakeBuiltin(json.get<int64_t>());
                return MakeBuiltin(json.get<double>());
            case Json::value_t::number_float:
                return MakeBuiltin(json.get<double>());
            case Json::value_t::object:
                break;
            // Null and bare arrays end here, as neither has a place for "$type".
            default:
                ctx.Error(std::string("the text holds ") + detail::JsonKindName(json) +
                          " without a type name; no value was read");
                return {};
        }
        auto it = json.find("$type");
        if (it == json.end()) {
            ctx.Error("the object has no \"$type\" naming its type; no value was read");
            return {};
        }
        if (!it->is_string()) {
            ctx.Error("\"$type\" must be a text; no value was read");
            return {};
        }
        const std::string& name = it->get_ref<const std::string&>();
        const TypeInfo* info = nullptr;
        const JsonRecordType* record = JsonRecordRegistry::Instance().Resolve(name, &info);
        if (!record) {
            ctx.Error("type \"" + name + "\" is not a known record type; no value was read");
            return {};
        }
        if (!record->make) {
            ctx.Error("type \"" + name + "\" is abstract and cannot be made; no value was read");
            return {};
        }
        // The whole object is passed on, "$type" included. If the read fails, the half-filled
        // instance is released with this pointer.
        std::shared_ptr<void> object = record->make();
        if (!record->read(json, object.get(), ctx) || ctx.Rejected()) return {};
        // Resolve sets `info` whenever it returns a record, so it is not null here.
        return AnyRecord{std::move(object), info};
    } catch (const std::exception& e) {
        ctx.Error("could not be read (" + WithoutExceptionPrefix(e.what()) +
                  "); no value was read");
        return {};
    }
}

}  // namespace engine
