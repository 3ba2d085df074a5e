#pragma once
// The placement names that screens pass with each ad request, one per place
// that asks; set in the game scene's ads installer and bound next to the ads
// service.

#include <string>

namespace Brawnex::Services::Ads {

class AdsPlacementsSettings {
public:
    /// Rewarded: the revive offer.
    const std::string& RevivePlacementKey() const { return revivePlacementKey; }
    /// Rewarded: the multiplied victory reward without a ticket.
    const std::string& VictoryRewardPlacementKey() const { return victoryRewardPlacementKey; }
    /// Interstitial: the return to the menu with the plain reward.
    const std::string& ReturnInMainMenuPlacementKey() const { return returnInMainMenuPlacementKey; }
    /// Rewarded: the weapon-stock shop's get-gems button.
    const std::string& GetGemsWeaponStockPlacementKey() const {
        return getGemsWeaponStockPlacementKey;
    }
    /// Rewarded: the wardrobe shop's get-gems button.
    const std::string& GetGemsWardrobePlacementKey() const { return getGemsWardrobePlacementKey; }
    /// Interstitial: the idle-menu ad.
    const std::string& MainMenuAfkPlacementKey() const { return mainMenuAfkPlacementKey; }
    /// Rewarded: an upgrade bought by ad.
    const std::string& UpgradeButtonPlacementKey() const { return upgradeButtonPlacementKey; }
    /// Rewarded: the free roulette's ad spin.
    const std::string& RewRoulettePlacementKey() const { return rewRoulettePlacementKey; }
    /// App-open: the ad on resume.
    const std::string& IntAppOpenPlacementKey() const { return intAppOpenPlacementKey; }
    /// Rewarded: the free-skin offer.
    const std::string& MainMenuAdRewardSkinKey() const { return mainMenuAdRewardSkinKey; }
    /// No requester.
    const std::string& DefeatMultipleRewardPlacementKey() const {
        return defeatMultipleRewardPlacementKey;
    }

    template <class V>
    void Fields(V& v) {
        v("RevivePlacementKey", revivePlacementKey);
        v("VictoryRewardPlacementKey", victoryRewardPlacementKey);
        v("ReturnInMainMenuPlacementKey", returnInMainMenuPlacementKey);
        v("GetGemsWeaponStockPlacementKey", getGemsWeaponStockPlacementKey);
        v("GetGemsWardrobePlacementKey", getGemsWardrobePlacementKey);
        v("MainMenuAfkPlacementKey", mainMenuAfkPlacementKey);
        v("UpgradeButtonPlacementKey", upgradeButtonPlacementKey);
        v("RewRoulettePlacementKey", rewRoulettePlacementKey);
        v("IntAppOpenPlacementKey", intAppOpenPlacementKey);
        v("MainMenuAdRewardSkinKey", mainMenuAdRewardSkinKey);
        v("DefeatMultipleRewardPlacementKey", defeatMultipleRewardPlacementKey);
    }

private:
    std::string revivePlacementKey;
    std::string victoryRewardPlacementKey;
    std::string returnInMainMenuPlacementKey;
    std::string getGemsWeaponStockPlacementKey;
    std::string getGemsWardrobePlacementKey;
    std::string mainMenuAfkPlacementKey;
    std::string upgradeButtonPlacementKey;
    std::string rewRoulettePlacementKey;
    std::string intAppOpenPlacementKey;
    std::string mainMenuAdRewardSkinKey;
    std::string defeatMultipleRewardPlacementKey;
};

}  // namespace Brawnex::Services::Ads
