/*
 * Edits the per-group name lists of the wardrobe record through a few small list helpers. Adding
 * creates a missing group entry and skips a name already there, while removing tolerates a missing
 * group or name. Owning a skin also takes it off the unlocked list, so one call moves it from
 * offered to owned. The repair against the catalogue is built from the same delete and own
 * operations.
 */
#include "services/wardrobe/WardrobeServiceSD.h"

#include <algorithm>
#include <utility>

#include "engine/log/Debug.h"

namespace Brawnex::Services::Wardrobe {

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void AppendUnique(SkinNameLists& lists, const std::string& group, const std::string& name) {
    // Indexing adds an empty list for an unknown group, so a group's first name needs no separate
    // insert.
    auto& list = lists[group];
    if (!Holds(list, name)) list.push_back(name);
}

/// Removes every occurrence (a list holds a name once unless edited by hand).
void RemoveAll(SkinNameLists& lists, const std::string& group, const std::string& name) {
    auto it = lists.find(group);
    if (it == lists.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
}

/// Removes one occurrence; false when the group's list does not hold the name.
bool RemoveOne(SkinNameLists& lists, const std::string& group, const std::string& name) {
    auto it = lists.find(group);
    if (it == lists.end()) return false;
    auto& list = it->second;
    auto at = std::find(list.begin(), list.end(), name);
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

}  // namespace

void WardrobeServiceSD::SetSkinUnlock(const std::string& group, const std::string& name) {
    AppendUnique(UnlockedSkins, group, name);
}

void WardrobeServiceSD::SetSkinLock(const std::string& group, const std::string& name) {
    RemoveAll(UnlockedSkins, group, name);
}

void WardrobeServiceSD::SetSkinOpen(const std::string& group, const std::string& name) {
    AppendUnique(AvailableSkins, group, name);
    auto it = UnlockedSkins.find(group);
    if (it == UnlockedSkins.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
    // Erasing the entry invalidates both the iterator and the list reference, so nothing may use
    // them after this.
    if (list.empty()) UnlockedSkins.erase(group);
}

void WardrobeServiceSD::SetCloseSkin(const std::string& group, const std::string& name) {
    RemoveAll(AvailableSkins, group, name);
}

void WardrobeServiceSD::DeleteSkinFromSaveFile(const std::string& group, const std::string& name) {
    // The owned list comes first, and RestorationSkinsSaves relies on that: the names it passes
    // were read from there, so a copy in the unlocked or viewed list stays.
    for (SkinNameLists* lists : {&AvailableSkins, &UnlockedSkins, &ViewedSkins})
        if (RemoveOne(*lists, group, name)) return;
}

void WardrobeServiceSD::RebaseSkinGroup(const std::string& lastGroup, const std::string& newGroup,
                                        const std::string& name) {
    for (SkinNameLists* lists : {&AvailableSkins, &UnlockedSkins, &ViewedSkins}) {
        auto from = lists->find(lastGroup);
        if (from == lists->end() || !Holds(from->second, name)) continue;
        // Moving into a group the map lacks would drop the name; keep it where it is.
        if (lists->find(newGroup) == lists->end()) {
            engine::Debug::LogError("Can't move skin " + name + " to group " + newGroup +
                                    ": the group has no list!");
            return;
        }
        RemoveOne(*lists, lastGroup, name);
        (*lists)[newGroup].push_back(name);
        return;
    }
}

void WardrobeServiceSD::RestorationSkinsSaves(const SkinsCatalogue& catalogue) {
    // Removals are collected before any change, because owning a skin in a new group can
    // reallocate AvailableSkins and break a loop running over it.
    std::vector<std::pair<std::string, std::vector<std::string>>> removals;
    for (const auto& [group, names] : AvailableSkins) {
        auto& removal = removals.emplace_back(group, std::vector<std::string>{}).second;
        auto catalogueGroup = catalogue.find(group);
        for (const auto& name : names)
            if (catalogueGroup == catalogue.end() || catalogueGroup->second.count(name) == 0)
                removal.push_back(name);
    }
    for (const auto& [group, names] : removals) {
        for (const auto& name : names) {
            DeleteSkinFromSaveFile(group, name);
            // If x is owned in A but the catalogue lists it in B, A keeps an empty list and B
            // gains x. If no group lists x, it just leaves the owned list.
            for (const auto& [otherGroup, skins] : catalogue)
                if (skins.count(name) != 0) SetSkinOpen(otherGroup, name);
        }
    }
}

}  // namespace Brawnex::Services::Wardrobe
