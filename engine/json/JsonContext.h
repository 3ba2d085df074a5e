#pragma once
// The state that travels with one JSON read or write: where the text comes from
// (for messages), where errors go, which type names are written or expected, the
// path of the field being visited, and an opaque extension pointer for the
// caller (the scene loader keeps its file-id -> object map there).
//
// Codecs report through `Error` (the value keeps its default) or `Reject` (a type
// name that must not be honoured: the whole read gives no value).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFwd.h"

namespace engine {

/// Where "$type" members are written.
enum class JsonTypeNames {
    None,  // never, except at polymorphic pointers (scenes, prefabs, settings)
    Auto,  // where the declared type does not fix the type: the top level and pointers
    All,   // on every JSON object of a registered type, pointers included
};

/// Receives each error line, already prefixed with the source and field path.
using JsonErrorSink = std::function<void(const std::string& message)>;

class JsonContext {
public:
    JsonContext() = default;
    explicit JsonContext(std::string source, JsonTypeNames typeNames = JsonTypeNames::None)
        : source(std::move(source)), typeNames(typeNames) {}

    /// Names the text in messages: a file ("settings/ArenaSettings.json") or a kind
    /// of text ("Saved record").
    std::string source;
    /// Empty: errors go to Debug::LogError.
    JsonErrorSink errorSink;
    /// Owned by the caller; codecs specialised by the caller cast it back.
    void* extension = nullptr;
    JsonTypeNames typeNames = JsonTypeNames::None;
    /// For texts kept outside the game (saved records): a number that is not
    /// finite, or an enum value that names no member, is an error both ways, so
    /// nothing is written that would not read back.
    bool strictValues = false;

    template <class T>
    T* Extension() const {
        return static_cast<T*>(extension);
    }

    /// Reports "<source>: field "<path>": <message>" (the path part only inside a field).
    void Error(std::string_view message);
    size_t ErrorCount() const { return errors_; }

    /// "stats.rewards[2].count"; empty at the top level.
    std::string Path() const;
    void PushField(std::string_view name);
    void PushIndex(size_t index);
    void Pop();

    /// Pushes on construction, pops on destruction.
    class Scope {
    public:
        Scope(JsonContext& ctx, std::string_view field) : ctx_(ctx) { ctx.PushField(field); }
        Scope(JsonContext& ctx, size_t index) : ctx_(ctx) { ctx.PushIndex(index); }
        ~Scope() { ctx_.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonContext& ctx_;
    };

private:
    // An index is formatted only when a message needs the path.
    struct Segment {
        std::string text;
        size_t index;
        bool isIndex;
    };
    std::vector<Segment> path_;
    size_t errors_ = 0;
};

class JsonWriteContext : public JsonContext {
public:
    using JsonContext::JsonContext;

    /// Asks the next JSON object written to carry its type name (the top of an
    /// Auto record, the object behind a pointer).
    void RequestTypeName() { typeNameRequested_ = true; }
    /// Whether the object being written now carries "$type"; consumes a request.
    bool TakeTypeName() {
        const bool requested = typeNameRequested_;
        typeNameRequested_ = false;
        return requested || typeNames == JsonTypeNames::All;
    }

private:
    bool typeNameRequested_ = false;
};

class JsonReadContext : public JsonContext {
public:
    using JsonContext::JsonContext;

    /// Deeper object nesting is refused (tampered texts, runaway pointer chains).
    static constexpr int kMaxDepth = 128;

    /// Reports the error and marks the whole read as failed.
    void Reject(std::string_view message);
    bool Rejected() const { return rejected_; }

    /// Enters one object level; false (and rejected) past kMaxDepth.
    bool Enter();
    void Leave() { --depth_; }

private:
    bool rejected_ = false;
    int depth_ = 0;
};

}  // namespace engine
