#pragma once
// The wardrobe's saved record: the worn skin and, per group, the skins offered
// (unlocked), owned (available) and seen (viewed). Its operations change only
// the record; the wardrobe service saves it and raises the events.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/wardrobe/SkinData.h"

namespace Brawnex::Services::Wardrobe {

/// Group name -> skin names, in saved order.
using SkinNameLists = nlohmann::ordered_map<std::string, std::vector<std::string>>;
/// Group name -> skin name -> skin, in settings order.
using SkinsCatalogue =
    nlohmann::ordered_map<std::string, nlohmann::ordered_map<std::string, SkinData>>;

class WardrobeServiceSD {
public:
    std::string PlayerSkinGroupName;
    std::string PlayerSkinName;
    SkinNameLists UnlockedSkins;
    SkinNameLists AvailableSkins;
    SkinNameLists ViewedSkins;

    void SetSkinUnlock(const std::string& group, const std::string& name);
    void SetSkinLock(const std::string& group, const std::string& name);
    /// Owned; leaves the unlocked list, whose group entry goes once it is empty.
    void SetSkinOpen(const std::string& group, const std::string& name);
    void SetCloseSkin(const std::string& group, const std::string& name);
    /// Removes one occurrence from the first of the owned, unlocked and viewed
    /// lists of the group that holds it.
    void DeleteSkinFromSaveFile(const std::string& group, const std::string& name);
    /// Moves the name from one group's list to another's in the same map.
    void RebaseSkinGroup(const std::string& lastGroup, const std::string& newGroup,
                         const std::string& name);
    /// Drops owned skins the catalogue no longer holds in their group, and owns
    /// them in every catalogue group that holds a skin of that name.
    void RestorationSkinsSaves(const SkinsCatalogue& catalogue);

    template <class V>
    void Fields(V& v) {
        v("PlayerSkinGroupName", PlayerSkinGroupName);
        v("PlayerSkinName", PlayerSkinName);
        v("UnlockedSkins", UnlockedSkins);
        v("AvailableSkins", AvailableSkins);
        v("ViewedSkins", ViewedSkins);
    }
};

}  // namespace Brawnex::Services::Wardrobe
