/*
 * Turns a stack of pushed fields and indexes into the path shown in error lines, and fails a read
 * outright on rejection or excessive nesting.
 */
#include "engine/json/JsonContext.h"

#include "engine/log/Debug.h"

namespace engine {

void JsonContext::Error(std::string_view message) {
    ++errors_;
    std::string line = source.empty() ? std::string("JSON") : source;
    line += ": ";
    if (!path_.empty()) line += "field \"" + Path() + "\": ";
    line += message;
    if (errorSink)
        errorSink(line);
    else
        Debug::LogError(line);
}

std::string JsonContext::Path() const {
    std::string out;
    for (const auto& part : path_) {
        if (part.isIndex) {
            out += '[' + std::to_string(part.index) + ']';
            continue;
        }
        // Only names take a dot, so index 2 followed by "count" gives "[2].count".
        if (!out.empty()) out += '.';
        out += part.text;
    }
    return out;
}

void JsonContext::PushField(std::string_view name) {
    path_.push_back({std::string(name), 0, false});
}

void JsonContext::PushIndex(size_t index) {
    path_.push_back({std::string(), index, true});
}

void JsonContext::Pop() {
    if (!path_.empty()) path_.pop_back();
}

void JsonReadContext::Reject(std::string_view message) {
    rejected_ = true;
    Error(message);
}

bool JsonReadContext::Enter() {
    if (++depth_ > kMaxDepth) {
        // The 129th level is uncounted again, so Leave must pair only with an Enter that returned
        // true.
        --depth_;
        // A read already rejected stops here without a second message.
        if (!rejected_) Reject("objects are nested too deeply");
        return false;
    }
    return true;
}

}  // namespace engine
