/*
 * Keeps the skin catalogue built from the settings together with the player's saved record of
 * unlocked, opened, viewed and worn skins. The constructor loads the record, fills the catalogue,
 * and then sets up the default skin. Status changes check the names against the catalogue, update
 * the record, and save; apart from viewing, they also raise an event. A skin moves from unlocked
 * to opened to worn, and each step refuses a skin that has not passed the one before. A failed
 * lookup of the worn names runs the default set-up again.
 */
#include "services/wardrobe/WardrobeService.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace Brawnex::Services::Wardrobe {

namespace {

// Uses find rather than indexing, so asking about an unknown group answers false and adds no empty
// list to the saved record.
bool ListHolds(const SkinNameLists& lists, const std::string& group, const std::string& name) {
    auto it = lists.find(group);
    return it != lists.end() &&
           std::find(it->second.begin(), it->second.end(), name) != it->second.end();
}

}  // namespace

WardrobeService::WardrobeService(IPreferenceManager& preferenceManager,
                                 const std::vector<SkinGroupData>& skinsGroupDatas,
                                 const WardrobeSettings& wardrobeSettings)
    : preferenceManager(preferenceManager),
      skinsGroupDatas(skinsGroupDatas),
      wardrobeSettings(wardrobeSettings) {
    wardrobeServiceSD = preferenceManager.LoadValue<WardrobeServiceSD>();
    // Without a registered record type the manager has nothing to give; play on unsaved.
    if (!wardrobeServiceSD) wardrobeServiceSD = std::make_shared<WardrobeServiceSD>();

    for (const SkinGroupData& group : this->skinsGroupDatas) {
        if (skinsDatabase.find(group.groupName) != skinsDatabase.end()) {
            engine::Debug::LogError("Skin group " + group.groupName +
                                    " is listed twice in the wardrobe settings; the second is "
                                    "ignored!");
            continue;
        }
        // The entry is made even for a group without skins, which is why FirstSkin has to step
        // over empty groups. Among duplicates, the first one listed wins.
        auto& skins = skinsDatabase[group.groupName];
        for (const SkinData& skin : group.skins) {
            if (skins.find(skin.skinName) == skins.end()) {
                skins[skin.skinName] = skin;
                continue;
            }
            engine::Debug::LogError("Skin " + skin.skinName + " is listed twice in group " +
                                    group.groupName + "; the second is ignored!");
        }
    }
    // FirstSkin returns emptySkin itself when nothing is in the catalogue, so comparing addresses
    // tells that case from a real skin with blank fields.
    if (&FirstSkin() == &emptySkin) engine::Debug::LogError("The wardrobe settings hold no skin!");

    // Both steps need the finished catalogue, and the default set-up also depends on which skins
    // the record lists as available.
    wardrobeServiceSD->RestorationSkinsSaves(skinsDatabase);
    SetUpDefaultSkin();
}

const std::string& WardrobeService::PlayerSkinGroupName() const {
    return wardrobeServiceSD->PlayerSkinGroupName;
}
const std::string& WardrobeService::PlayerSkinName() const {
    return wardrobeServiceSD->PlayerSkinName;
}
const SkinNameLists& WardrobeService::UnlockedSkins() const {
    return wardrobeServiceSD->UnlockedSkins;
}
const SkinNameLists& WardrobeService::AvailableSkins() const {
    return wardrobeServiceSD->AvailableSkins;
}
const SkinNameLists& WardrobeService::ViewedSkins() const {
    return wardrobeServiceSD->ViewedSkins;
}

const SkinData& WardrobeService::FirstSkin() const {
    for (const auto& [group, skins] : skinsDatabase)
        if (!skins.empty()) return skins.begin()->second;
    return emptySkin;
}

const SkinData& WardrobeService::GetPlayerSkinData() {
    // Copies: the reset step may rewrite the worn names while the lookup runs.
    const std::string group = wardrobeServiceSD->PlayerSkinGroupName;
    const std::string name = wardrobeServiceSD->PlayerSkinName;
    return GetSkinData(group, name);
}

// The pointer is never null here, because TryGetSkin sets the fallback before it searches. The
// result refers to a catalogue entry or to emptySkin, not to a copy.
const SkinData& WardrobeService::GetSkinData(const std::string& groupName,
                                             const std::string& skinName) {
    const SkinData* skin = nullptr;
    if (!TryGetSkin(groupName, skinName, skin))
        engine::Debug::Log("Can't get skin " + skinName + " from group " + groupName +
                           "!Return default skin!");
    return *skin;
}

// Returns true only for an exact group and name match. On a miss `skin` still points to the first
// catalogue skin, and the miss may change the saved record through ResetIfWorn, so this is more
// than a plain query.
bool WardrobeService::TryGetSkin(const std::string& groupName, const std::string& skinName,
                                 const SkinData*& skin) {
    skin = &FirstSkin();
    auto group = skinsDatabase.find(groupName);
    if (group == skinsDatabase.end()) {
        engine::Debug::Log("Group name " + groupName + " not found!");
        ResetIfWorn(groupName, skinName);
        return false;
    }
    auto found = group->second.find(skinName);
    if (found == group->second.end()) {
        engine::Debug::Log("Skin with name <b>" + skinName + "</b> and group name " + groupName +
                           " not found!");
        ResetIfWorn(groupName, skinName);
        return false;
    }
    skin = &found->second;
    return true;
}

// Acts only when both names equal the worn ones; a miss on some other skin leaves the record
// alone.
void WardrobeService::ResetIfWorn(const std::string& groupName, const std::string& skinName) {
    if (groupName != wardrobeServiceSD->PlayerSkinGroupName ||
        skinName != wardrobeServiceSD->PlayerSkinName)
        return;
    // A first run whose default names match nothing (empty names equal the new
    // record's worn names) would start the set-up again for ever: one attempt only.
    if (settingUpDefaultSkin) {
        engine::Debug::LogError("The default skin <b>" + wardrobeSettings.defaultSkinGroup + "/" +
                                wardrobeSettings.defaultSkinName +
                                "</b> is not in the wardrobe settings!");
        return;
    }
    SetUpDefaultSkin();
    Save();
}

// With at least one available skin in the record, this only refreshes the unlocks. Otherwise it
// picks the configured default, or the first catalogue skin when that pair is missing, and opens,
// views and wears it.
void WardrobeService::SetUpDefaultSkin() {
    if (!wardrobeServiceSD->AvailableSkins.empty()) {
        UnlockAllSkins();
        return;
    }
    // Raised before the first lookup, since that lookup can already miss and come back here
    // through ResetIfWorn.
    settingUpDefaultSkin = true;
    const SkinData* skin = nullptr;
    const std::string name =
        TryGetSkin(wardrobeSettings.defaultSkinGroup, wardrobeSettings.defaultSkinName, skin)
            ? wardrobeSettings.defaultSkinName
            : FirstSkin().skinName;
    std::string group;
    // The group is searched by skin name, since a fallback skin may belong to another group than
    // the configured one.
    if (!TryGetSkinGroup(name, group)) group = wardrobeSettings.defaultSkinGroup;

    // The order matters: SetSkinStatusOpen refuses a skin that is not unlocked, and SetPlayerSkin
    // refuses one that is not open.
    UnlockAllSkins();
    SetSkinStatusOpen(group, name);
    SetSkinStatusViewed(group, name);
    SetPlayerSkin(group, name);
    settingUpDefaultSkin = false;
}

// With 30 skins of which 4 are opened, the 26 save requests become one write; with all 30 opened,
// nothing is written. OnSkinUnlocked still fires for each skin that is not opened.
void WardrobeService::UnlockAllSkins() {
    // Every unowned skin is offered again at each start; one save for the pass.
    deferSaves = true;
    for (const auto& [group, skins] : skinsDatabase)
        for (const auto& [name, skin] : skins) SetSkinStatusUnlock(group, name);
    deferSaves = false;
    if (saveDeferred) Save();
}

// While deferSaves is set, a request is only remembered, and UnlockAllSkins makes the one real
// save afterwards.
void WardrobeService::Save() {
    if (deferSaves) {
        saveDeferred = true;
        return;
    }
    saveDeferred = false;
    preferenceManager.SaveValue(wardrobeServiceSD);
}

// Wears an opened skin and also marks it viewed. Choosing the skin already worn is not filtered
// out: the event fires and the record is saved again.
void WardrobeService::SetPlayerSkin(const std::string& groupName, const std::string& skinName) {
    if (!IsSkinOpened(groupName, skinName)) {
        engine::Debug::Log("Attempt to set player skin <b>" + groupName + "/" + skinName +
                           "</b>, but it's not open!");
        return;
    }
    const std::string group = groupName;  // the arguments may be the record's own texts
    const std::string name = skinName;
    wardrobeServiceSD->PlayerSkinGroupName = group;
    wardrobeServiceSD->PlayerSkinName = name;
    SetSkinStatusViewed(group, name);
    // The record already holds the new names when handlers run, and the save afterwards includes
    // what they change in it.
    onSkinChanged.Invoke(group, name);
    Save();
}

// Only the skin's name is used, so the first group holding that name is taken.
void WardrobeService::SetPlayerSkin(const SkinData& skinData) {
    std::string group;
    if (!TryGetSkinGroup(skinData.skinName, group)) {
        engine::Debug::LogError("Can't find skin group for skin " + skinData.skinName);
        return;
    }
    SetPlayerSkin(group, skinData.skinName);
}

bool WardrobeService::IsSkinUnlocked(const std::string& groupName,
                                     const std::string& skinName) const {
    return ListHolds(wardrobeServiceSD->UnlockedSkins, groupName, skinName);
}

bool WardrobeService::IsSkinOpened(const std::string& groupName,
                                   const std::string& skinName) const {
    return ListHolds(wardrobeServiceSD->AvailableSkins, groupName, skinName);
}

bool WardrobeService::IsSkinViewed(const std::string& groupName,
                                   const std::string& skinName) const {
    return ListHolds(wardrobeServiceSD->ViewedSkins, groupName, skinName);
}

void WardrobeService::SetSkinStatusUnlock(const std::string& groupName,
                                          const std::string& skinName) {
    const SkinData* skin = nullptr;
    // An opened skin is left as it is, so the pass over all skins does not offer it for sale
    // again. One that is unlocked already still raises the event and saves.
    if (!TryGetSkin(groupName, skinName, skin) || IsSkinOpened(groupName, skinName)) return;
    wardrobeServiceSD->SetSkinUnlock(groupName, skinName);
    onSkinUnlocked.Invoke(groupName, skinName);
    Save();
}

// The previous status is not checked, so the event and the save follow for any skin in the
// catalogue.
void WardrobeService::SetSkinStatusLock(const std::string& groupName, const std::string& skinName) {
    const SkinData* skin = nullptr;
    if (!TryGetSkin(groupName, skinName, skin)) return;
    wardrobeServiceSD->SetSkinLock(groupName, skinName);
    onSkinLocked.Invoke(groupName, skinName);
    Save();
}

void WardrobeService::SetSkinStatusOpen(const std::string& groupName, const std::string& skinName) {
    const SkinData* skin = nullptr;
    // The unlock check comes first, so a skin that is not unlocked ends the call without a
    // catalogue lookup and its possible reset.
    if (!IsSkinUnlocked(groupName, skinName) || !TryGetSkin(groupName, skinName, skin)) return;
    wardrobeServiceSD->SetSkinOpen(groupName, skinName);
    onSkinOpened.Invoke(groupName, skinName);
    Save();
}

void WardrobeService::SetSkinStatusClose(const std::string& groupName,
                                         const std::string& skinName) {
    const SkinData* skin = nullptr;
    if (!TryGetSkin(groupName, skinName, skin)) return;
    wardrobeServiceSD->SetCloseSkin(groupName, skinName);
    onSkinClosed.Invoke(groupName, skinName);
    Save();
}

void WardrobeService::SetSkinStatusViewed(const std::string& groupName,
                                          const std::string& skinName) {
    const SkinData* skin = nullptr;
    if (!TryGetSkin(groupName, skinName, skin)) return;
    // Indexing creates the group's list at the first view. The search below keeps a name from
    // being stored twice, though the save happens either way.
    auto& viewed = wardrobeServiceSD->ViewedSkins[groupName];
    if (std::find(viewed.begin(), viewed.end(), skinName) == viewed.end())
        viewed.push_back(skinName);
    Save();
}

// On a miss the output is cleared, so a caller wanting a fallback must assign it afterwards, as
// SetUpDefaultSkin does.
bool WardrobeService::TryGetSkinGroup(const std::string& skinName, std::string& groupName) const {
    for (const auto& [group, skins] : skinsDatabase) {
        if (skins.find(skinName) != skins.end()) {
            groupName = group;
            return true;
        }
    }
    groupName.clear();
    return false;
}

}  // namespace Brawnex::Services::Wardrobe
