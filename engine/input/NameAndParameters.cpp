/*
 * Splits text such as "Press(behavior=1)" into a name and string pairs, and looks the pairs up by
 * name. ParseMultiple cuts a list into entries and hands each one to Parse. Values stay text until
 * GetFloat converts them.
 */
#include "engine/input/NameAndParameters.h"

#include <cctype>
#include <cstdlib>

#include "engine/input/detail/InputNameEquals.h"

namespace engine {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
}  // namespace

bool NameAndParameters::Has(std::string_view param) const {
    for (const auto& [k, v] : parameters)
        if (detail::InputNameEquals(k, param)) return true;
    return false;
}

float NameAndParameters::GetFloat(std::string_view param, float fallback) const {
    for (const auto& [k, v] : parameters) {
        // The first match decides, so "x=1,x=2" reads as 1.
        if (!detail::InputNameEquals(k, param)) continue;
        if (detail::InputNameEquals(v, "true")) return 1.0f;
        if (detail::InputNameEquals(v, "false")) return 0.0f;
        char* end = nullptr;
        const float f = std::strtof(v.c_str(), &end);
        // The whole value must be a number: "2" gives 2, while "2px" stops at 'p' and gives the
        // fallback, as an empty value does.
        return end && *end == '\0' && !v.empty() ? f : fallback;
    }
    return fallback;
}

bool NameAndParameters::Parse(std::string_view text, NameAndParameters& out) {
    text = Trim(text);
    out = {};
    const size_t open = text.find('(');
    if (open == std::string_view::npos) {
        if (text.empty() || text.find(')') != std::string_view::npos) return false;
        out.name = std::string(text);
        return true;
    }
    if (text.back() != ')') return false;
    out.name = std::string(Trim(text.substr(0, open)));
    if (out.name.empty()) return false;
    // The closing ')' is already checked, so the length can't underflow: "a(x=2)" has size 6 and
    // open 1, which leaves the 3 characters "x=2".
    std::string_view params = text.substr(open + 1, text.size() - open - 2);
    // A blank rest ends the loop, so "a()" and "a(x=1,)" are accepted, but "a(,x=1)" fails because
    // its first item has no '='.
    while (!Trim(params).empty()) {
        const size_t comma = params.find(',');
        std::string_view item = Trim(params.substr(0, comma));
        const size_t eq = item.find('=');
        if (eq == std::string_view::npos) return false;
        std::string key(Trim(item.substr(0, eq)));
        std::string value(Trim(item.substr(eq + 1)));
        if (key.empty()) return false;
        out.parameters.emplace_back(std::move(key), std::move(value));
        if (comma == std::string_view::npos) break;
        params.remove_prefix(comma + 1);
    }
    return true;
}

bool NameAndParameters::ParseMultiple(std::string_view text, std::vector<NameAndParameters>& out) {
    out.clear();
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        // One step past the end reads as ';', so the last entry is closed by the same branch as
        // the others.
        const char c = i < text.size() ? text[i] : ';';
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (depth < 0) return false;
        // In "a(x=1,y=2);b" the comma sits at depth 1 and stays in its entry; only the ';' cuts.
        if ((c == ';' || c == ',') && depth == 0) {
            const std::string_view item = Trim(text.substr(start, i - start));
            if (!item.empty()) {
                NameAndParameters entry;
                // On failure the entries parsed before this one remain in out.
                if (!Parse(item, entry)) return false;
                out.push_back(std::move(entry));
            }
            start = i + 1;
        }
    }
    return depth == 0;
}

}  // namespace engine
