#pragma once
// The wardrobe as the skin component, the roulette's skin rewards, the podium
// and the screens see it: the skin catalogue and the player's standing with
// each skin (unlocked, opened, viewed, worn), every change saved at once.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "services/wardrobe/WardrobeServiceSD.h"

namespace Brawnex::Services::Wardrobe {

template <class TSkinData>
class IWardrobeService {
public:
    /// (group name, skin name).
    using SkinEvent = engine::Event<std::string, std::string>;
    using Catalogue =
        nlohmann::ordered_map<std::string, nlohmann::ordered_map<std::string, TSkinData>>;

    virtual ~IWardrobeService() = default;

    virtual SkinEvent& OnSkinChanged() = 0;
    virtual SkinEvent& OnSkinUnlocked() = 0;
    virtual SkinEvent& OnSkinLocked() = 0;
    virtual SkinEvent& OnSkinOpened() = 0;
    virtual SkinEvent& OnSkinClosed() = 0;

    virtual const std::string& PlayerSkinGroupName() const = 0;
    virtual const std::string& PlayerSkinName() const = 0;
    virtual const Catalogue& SkinsDatabase() const = 0;
    // The saved record's maps, live.
    virtual const SkinNameLists& UnlockedSkins() const = 0;
    virtual const SkinNameLists& AvailableSkins() const = 0;
    virtual const SkinNameLists& ViewedSkins() const = 0;

    virtual const TSkinData& GetPlayerSkinData() = 0;
    /// The catalogue entry; the first skin (logged) when there is none.
    virtual const TSkinData& GetSkinData(const std::string& groupName,
                                         const std::string& skinName) = 0;
    virtual void SetPlayerSkin(const std::string& groupName, const std::string& skinName) = 0;
    virtual void SetPlayerSkin(const TSkinData& skinData) = 0;
    virtual bool IsSkinUnlocked(const std::string& groupName,
                                const std::string& skinName) const = 0;
    virtual bool IsSkinOpened(const std::string& groupName, const std::string& skinName) const = 0;
    virtual void SetSkinStatusUnlock(const std::string& groupName, const std::string& skinName) = 0;
    virtual void SetSkinStatusLock(const std::string& groupName, const std::string& skinName) = 0;
    virtual void SetSkinStatusOpen(const std::string& groupName, const std::string& skinName) = 0;
    virtual void SetSkinStatusClose(const std::string& groupName, const std::string& skinName) = 0;
    virtual void SetSkinStatusViewed(const std::string& groupName, const std::string& skinName) = 0;
    virtual bool IsSkinViewed(const std::string& groupName, const std::string& skinName) const = 0;
    /// The first group in settings order holding a skin of that name.
    virtual bool TryGetSkinGroup(const std::string& skinName, std::string& groupName) const = 0;
};

}  // namespace Brawnex::Services::Wardrobe
