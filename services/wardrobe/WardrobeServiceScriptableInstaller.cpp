/*
 * Publishes the default-skin settings and the grouped skins to the container, and gives editing
 * tools a way to move one skin between groups. The helpers read their input from the replace
 * fields, so those must be filled before a call. A failed move is logged and changes nothing.
 */
#include "services/wardrobe/WardrobeServiceScriptableInstaller.h"

#include <algorithm>

#include "engine/di/DiContainer.h"
#include "engine/log/Debug.h"

namespace Brawnex::Services::Wardrobe {

namespace {

// A template, so the const getter and the modifying ReplaceSkin can share it. The first group of
// that name wins, and end() means there is none.
template <class Groups>
auto FindGroup(Groups& groups, const std::string& name) {
    return std::find_if(groups.begin(), groups.end(),
                        [&](const SkinGroupData& g) { return g.groupName == name; });
}

}  // namespace

void WardrobeServiceScriptableInstaller::InstallBindings() {
    Container().Bind<std::vector<SkinGroupData>>().FromInstance(skinGroupsData).AsSingle();
    Container().Bind<WardrobeSettings>().FromInstance(wardrobeSettings).AsSingle();
}

void WardrobeServiceScriptableInstaller::ReplaceSkin() {
    auto from = FindGroup(skinGroupsData, skinGroupToReplaceFrom);
    auto to = FindGroup(skinGroupsData, skinGroupToReplaceTo);
    if (from == skinGroupsData.end() || to == skinGroupsData.end()) {
        engine::Debug::LogError("ReplaceSkin: group " + skinGroupToReplaceFrom + " or " +
                                skinGroupToReplaceTo + " not found!");
        return;
    }
    auto skin = std::find_if(from->skins.begin(), from->skins.end(), [&](const SkinData& s) {
        return s.skinName == skinNameToReplaceFrom;
    });
    if (skin == from->skins.end()) {
        engine::Debug::LogError("ReplaceSkin: skin " + skinNameToReplaceFrom + " not found in " +
                                skinGroupToReplaceFrom + "!");
        return;
    }
    // Copied before the erase, which invalidates the iterator. With the same group on both sides
    // the skin goes to the end: a, b, c becomes b, c, a when a is moved.
    SkinData copy = *skin;
    from->skins.erase(skin);
    to->skins.push_back(std::move(copy));
}

std::vector<std::string> WardrobeServiceScriptableInstaller::GetSkinGroups() const {
    std::vector<std::string> out;
    for (const auto& group : skinGroupsData) out.push_back(group.groupName);
    return out;
}

std::vector<std::string> WardrobeServiceScriptableInstaller::GetSkinNames() const {
    std::vector<std::string> out;
    auto group = FindGroup(skinGroupsData, skinGroupToReplaceFrom);
    if (group == skinGroupsData.end()) return out;
    for (const auto& skin : group->skins) out.push_back(skin.skinName);
    return out;
}

}  // namespace Brawnex::Services::Wardrobe
