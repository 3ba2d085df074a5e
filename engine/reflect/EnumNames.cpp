#include "engine/reflect/EnumNames.h"

namespace engine::detail {

// The text ends in "[with auto ...V = {<item>, <item>, ...}]". An item is a
// member, "Space::Type::Member" (its last part is the name), or a value with
// no member, "(Space::Type)12". Commas inside brackets ("Outer<1, 2>::E::A",
// "{anonymous}::E::A", "f()::E::A") belong to the item.
std::vector<std::pair<std::size_t, std::string_view>> ReadValuePackNames(std::string_view text) {
    std::vector<std::pair<std::size_t, std::string_view>> names;
    const std::size_t open = text.find("= {");
    if (open == std::string_view::npos) return names;
    std::size_t index = 0;
    std::size_t start = open + 3;
    int depth = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '<' || c == '{' || c == '[') {
            ++depth;
            continue;
        }
        if ((c == ')' || c == '>' || c == ']') && depth > 0) {
            --depth;
            continue;
        }
        const bool last = c == '}' && depth == 0;
        if (c == '}' && !last) {
            --depth;
            continue;
        }
        if (!last && !(c == ',' && depth == 0)) continue;
        std::string_view item = text.substr(start, i - start);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        if (!item.empty() && item.front() != '(') {
            const std::size_t colons = item.rfind("::");
            names.emplace_back(index, colons == std::string_view::npos ? item
                                                                       : item.substr(colons + 2));
        }
        ++index;
        if (last) break;
        start = i + 1;
    }
    return names;
}

}  // namespace engine::detail
