/*
 * Builds group masks and tests bindings against them: the builders fill only the groups, and
 * PassesMask splits both sides with groupList and looks for one group in common.
 */
#include "engine/input/InputBinding.h"

#include "engine/input/NameAndParameters.h"
#include "engine/input/detail/InputNameEquals.h"

namespace engine {

InputBinding InputBinding::MaskByGroup(std::string group) {
    InputBinding mask;
    mask.groups = std::move(group);
    return mask;
}

InputBinding InputBinding::MaskByGroups(const std::vector<std::string>& groups) {
    InputBinding mask;
    for (const auto& g : groups) {
        if (!mask.groups.empty()) mask.groups += ';';
        mask.groups += g;
    }
    return mask;
}

// The views point into `groups` and last only as long as that string is unchanged. Empty pieces
// are dropped: "A;;B" gives A and B.
std::vector<std::string_view> InputBinding::groupList() const {
    std::vector<std::string_view> out;
    std::string_view rest = groups;
    while (!rest.empty()) {
        const size_t semi = rest.find(';');
        const std::string_view g = rest.substr(0, semi);
        if (!g.empty()) out.push_back(g);
        if (semi == std::string_view::npos) break;
        rest.remove_prefix(semi + 1);
    }
    return out;
}

// A binding without groups fails every mask that names one.
bool InputBinding::PassesMask(const InputBinding& mask) const {
    const auto wanted = mask.groupList();
    if (wanted.empty()) return true;
    for (const auto& g : groupList())
        for (const auto& w : wanted)
            if (detail::InputNameEquals(g, w)) return true;
    return false;
}

}  // namespace engine
