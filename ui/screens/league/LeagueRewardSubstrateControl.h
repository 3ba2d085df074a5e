#pragma once
// One reward tile of a league reward panel: coins, gems, tickets, a roulette
// spin, a skin, a weapon or an arena. It shows one of three states against
// the player's cups (received, available, unavailable) through its substrate,
// light and frame, and plays its idle, bounce and taken animations (kept for
// later while its animator is off). The panel's tile container makes the
// tiles from templates; the kind classes below fill their icon and text.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/containers/SerializableDictionary.h"
#include "services/economy/RouletteType.h"
#include "services/items/IItemStockService.h"
#include "services/items/ItemData.h"
#include "services/items/ItemSaveData.h"
#include "services/league/LeagueReward.h"
#include "services/wardrobe/IWardrobeService.h"
#include "services/wardrobe/SkinData.h"
#include "world/contracts/locations/ILocationsService.h"
#include "world/contracts/locations/LocationData.h"

namespace Brawnex::UI {

class ILeagueRewardSubstrateControl {
public:
    virtual ~ILeagueRewardSubstrateControl() = default;
};

class LeagueRewardSubstrateControl : public engine::MonoBehaviour,
                                     public ILeagueRewardSubstrateControl {
public:
    virtual bool IsBigIcon() const { return false; }
    virtual void SetReceivedStatus();
    virtual void SetAvailableStatus();
    virtual void SetUnavailableStatus();

    /// Received, else available at `currentCups` >= the needed score, else unavailable.
    void UpdateSubstrateVisual(float currentCups, bool isReceived);
    /// The count text, shown only for a count above 0.
    void SetText(int count);
    void SetText(const std::string& text);
    void SetRequiredScore(float score) { neededScore = score; }
    float NeededScore() const { return neededScore; }
    bool IsAvailableReward(float cups) const { return cups >= neededScore; }
    engine::Transform* StartFlyRewardsTarget() const;

    void PlayIdleAnimation() { PlayAnimation(idleAnimationName); }
    void PlayBounceAnimation() { PlayAnimation(bounceAnimationName); }
    void PlayTakenAnimation() { PlayAnimation(takenAnimationName); }
    /// The state last asked for while the animator was off ("" when none).
    const std::string& LastAnimation() const { return lastAnimation; }

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("substrateIcon", substrateIcon);
        v("availableSubstrateSprite", availableSubstrateSprite);
        v("unavailableSubstrateSprite", unavailableSubstrateSprite);
        v("receivedSubstrateSprite", receivedSubstrateSprite);
        v("lightImage", lightImage);
        v("availableLightColor", availableLightColor);
        v("unavailableLightColor", unavailableLightColor);
        v("receivedLightColor", receivedLightColor);
        v("frameImage", frameImage);
        v("availableFrameSprite", availableFrameSprite);
        v("unavailableFrameSprite", unavailableFrameSprite);
        v("receivedFrameSprite", receivedFrameSprite);
        v("checkSprite", checkSprite);
        v("rewardIcon", rewardIcon);
        v("rewardCountText", rewardCountText);
        v("animator", animator);
        v("idleAnimationName", idleAnimationName);
        v("bounceAnimationName", bounceAnimationName);
        v("takenAnimationName", takenAnimationName);
        v("neededScore", neededScore);
    }

    engine::Ref<engine::Image> substrateIcon;
    std::string availableSubstrateSprite;
    std::string unavailableSubstrateSprite;
    std::string receivedSubstrateSprite;
    engine::Ref<engine::Image> lightImage;
    engine::Color availableLightColor{1, 1, 1, 1};
    engine::Color unavailableLightColor{1, 1, 1, 1};
    engine::Color receivedLightColor{1, 1, 1, 1};
    engine::Ref<engine::Image> frameImage;
    std::string availableFrameSprite;
    std::string unavailableFrameSprite;
    std::string receivedFrameSprite;
    /// The received check mark.
    engine::Ref<engine::GameObject> checkSprite;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardCountText;
    engine::Ref<engine::Animator> animator;
    std::string idleAnimationName = "Idle";
    std::string bounceAnimationName = "Bounce";
    std::string takenAnimationName = "Taken";
    float neededScore = 0;

protected:
    /// Sprites by name ("Sheet/Sprite"); an empty name keeps the image as it is.
    void ApplyState(const std::string& substrate, const engine::Color& light,
                    const std::string& frame);
    void SetCheckVisible(bool visible);
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);

private:
    void PlayAnimation(const std::string& state);

    std::string lastAnimation;
};

// ---- coins, gems, tickets -------------------------------------------------------------

class LeagueRewardSubstrateCurrencyControl : public LeagueRewardSubstrateControl {
public:
    void SetReward(int count) { currencyCount = count; }
    void SetReceivedStatus() override;
    void SetAvailableStatus() override;
    void SetUnavailableStatus() override;

    template <class V>
    void Fields(V& v) {
        LeagueRewardSubstrateControl::Fields(v);
        v("currencyCount", currencyCount);
    }
    int currencyCount = 0;

private:
    void Refresh(bool received);
};

class LeagueRewardSubstrateCurrencyBigPanelControl : public LeagueRewardSubstrateCurrencyControl {
public:
    bool IsBigIcon() const override { return true; }
};
class LeagueRewardSubstrateCurrencySmallPanelControl
    : public LeagueRewardSubstrateCurrencyControl {};

// ---- a roulette spin ------------------------------------------------------------------

class LeagueRewardSubstrateRouletteControl : public LeagueRewardSubstrateControl {
public:
    void SetRouletteReward(Roulette::RouletteType type) { rouletteType = type; }
    void SetReceivedStatus() override;
    void SetAvailableStatus() override;
    void SetUnavailableStatus() override;

    template <class V>
    void Fields(V& v) {
        LeagueRewardSubstrateControl::Fields(v);
        v("rouletteType", rouletteType);
    }
    Roulette::RouletteType rouletteType = Roulette::RouletteType::None;
};

class LeagueRewardSubstrateRouletteBigPanelControl : public LeagueRewardSubstrateRouletteControl {
public:
    bool IsBigIcon() const override { return true; }
};
class LeagueRewardSubstrateRouletteSmallPanelControl
    : public LeagueRewardSubstrateRouletteControl {};

// ---- a skin ---------------------------------------------------------------------------

class LeagueRewardSubstrateSkinControl : public LeagueRewardSubstrateControl {
public:
    using Wardrobe = Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>;

    /// Flattens the wardrobe's groups into one list, in its order.
    void InitializeWardrobeData(const Wardrobe& wardrobe);
    /// The first skin of that name in any group; none logs an error.
    void SetReward(const League::LeagueRewardSkin& skin);
    const Services::Wardrobe::SkinData* Skin() const { return skinData.get(); }

    void SetReceivedStatus() override;
    void SetAvailableStatus() override;
    void SetUnavailableStatus() override;

    std::shared_ptr<Services::Wardrobe::SkinData> skinData;
    std::vector<Services::Wardrobe::SkinData> skinsDatabase;
};

class LeagueRewardSubstrateSkinBigPanelControl : public LeagueRewardSubstrateSkinControl {
public:
    bool IsBigIcon() const override { return true; }
};
class LeagueRewardSubstrateSkinSmallPanelControl : public LeagueRewardSubstrateSkinControl {};

// ---- a weapon -------------------------------------------------------------------------

class LeagueRewardSubstrateWeaponControl : public LeagueRewardSubstrateControl {
public:
    using ItemStock = Items::IItemStockService<Items::ItemData, Items::ItemSaveData>;

    void InitializeSkinDatabase(const ItemStock& itemStock);
    /// The weapon's entry; none logs an error and keeps the icon.
    void SetReward(Items::ItemType type);
    const Items::ItemData* Weapon() const { return weaponData.get(); }

    void SetReceivedStatus() override;
    void SetAvailableStatus() override;
    void SetUnavailableStatus() override;

    std::shared_ptr<Items::ItemData> weaponData;
    const ItemStock::ItemsTable* itemSettings = nullptr;
};

class LeagueRewardSubstrateWeaponBigPanelControl : public LeagueRewardSubstrateWeaponControl {
public:
    bool IsBigIcon() const override { return true; }
};
class LeagueRewardSubstrateWeaponSmallPanelControl : public LeagueRewardSubstrateWeaponControl {};

// ---- an arena -------------------------------------------------------------------------

class LeagueRewardSubstrateLocationControl : public LeagueRewardSubstrateControl {
public:
    using Locations = Module::General::SerializableDictionary<LocationTypes, LocationData>;

    void InitializeLocationDatabase(const ILocationsService& locations);
    /// The arena's data and unlocked picture; an unknown arena logs an error.
    void SetReward(LocationTypes type);
    const LocationData* Location() const { return locationData.get(); }

    void SetReceivedStatus() override;
    void SetAvailableStatus() override;
    void SetUnavailableStatus() override;

    std::shared_ptr<LocationData> locationData;
    const Locations* allLocations = nullptr;
};

class LeagueRewardSubstrateLocationBigPanelControl : public LeagueRewardSubstrateLocationControl {
public:
    bool IsBigIcon() const override { return true; }
};
class LeagueRewardSubstrateLocationSmallPanelControl
    : public LeagueRewardSubstrateLocationControl {
public:
    bool IsBigIcon() const override { return false; }
};

}  // namespace Brawnex::UI
