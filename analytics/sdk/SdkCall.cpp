/*
 * Turns a recorded call into one line of text, finds single arguments in it and writes the line to
 * the log.
 */
#include "analytics/sdk/SdkCall.h"

#include "engine/log/Debug.h"

namespace Brawnex::Services::Analytics {

namespace {
// Escaping keeps a value inside its quotes and the call on one line: the three characters a,
// quote, b become "a\"b".
void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    out += '"';
}
}  // namespace

std::string SdkCall::ToText() const {
    std::string out = service + "." + operation;
    for (const auto& [name, value] : arguments) {
        out += ' ';
        out += name;
        out += '=';
        AppendQuoted(out, value);
    }
    return out;
}

std::string SdkCall::Argument(const std::string& name) const {
    // With duplicate names the first in call order wins.
    for (const auto& [key, value] : arguments)
        if (key == name) return value;
    return {};
}

void LogSdkCallSink::Record(const SdkCall& call) {
    engine::Debug::Log(kPrefix + call.ToText());
}

}  // namespace Brawnex::Services::Analytics
