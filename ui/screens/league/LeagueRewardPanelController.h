#pragma once
// A league reward panel: one battle-pass stage's tiles beside the league
// progress bar, shown against the player's cups as unavailable, available or
// received. The league slider controller makes a panel per stage from the
// small or big template and drives it in this order: the league table, the
// services, the league look, the stage's rewards, the claim action, then
// UpdateCupsInfo at every refresh. The base panel ignores the claim action.

#include <functional>
#include <map>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "services/league/LeagueBattlePassRewardType.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueReward.h"
#include "ui/screens/league/LeagueRewardPanelSubstrate.h"
#include "ui/screens/league/LeagueRewardPanelSubstrateVisual.h"

namespace Brawnex::UI {

class ILeagueRewardPanelController {
public:
    virtual ~ILeagueRewardPanelController() = default;
};

class LeagueRewardPanelController : public engine::MonoBehaviour,
                                    public ILeagueRewardPanelController {
public:
    using LeagueProgress = League::LeagueProgressInstaller::LeagueProgress;
    using RewardType = League::LeagueBattlePassRewardType;
    using Wardrobe = LeagueRewardPanelSubstrate::Wardrobe;
    using ItemStock = LeagueRewardPanelSubstrate::ItemStock;

    /// Whole layout steps the panel claims above and below its anchor on the bar.
    virtual int OffsetStepUp() const { return offsetStepUp; }
    virtual int OffsetStepDown() const { return offsetStepDown; }
    /// Local heights of the league lines framing a big panel (0 for others).
    virtual float OffsetHeightUp() const { return 0; }
    virtual float OffsetHeightDown() const { return 0; }

    virtual void InitializeProgressInstaller(const LeagueProgress& progress) {
        leagueProgress = &progress;
    }
    void Initialize(const Wardrobe* wardrobe, const ItemStock* itemStock,
                    ILocationsService* locations);
    /// Tiles for the stage's rewards; an empty panel for none or a plain stage.
    virtual void AddRewardsToCollection(std::shared_ptr<League::Stage> stage);
    /// Tiles, background and (by kind) the claim button or auto-claim.
    virtual void UpdateCupsInfo(float currentCups, bool isReceived);
    virtual void AddAction(std::function<void()> /*action*/) {}
    virtual void SetLeagueVisual(League::LeagueType::Type type);

    /// The reward kind's icon to start the currency fly-in from, else the panel.
    engine::Transform* GetRewardFlyingElementStartPoint(RewardType type) const;
    const std::shared_ptr<League::Stage>& BattlePassReward() const { return battlePassReward; }
    float NeededCups() const { return neededCups; }
    LeagueRewardPanelSubstrate* PanelSubstrate() const { return panelSubstrate.get(); }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("panelSubstrateVisual", panelSubstrateVisual);
        v("panelSubstrate", panelSubstrate);
        v("offsetStepUp", offsetStepUp);
        v("offsetStepDown", offsetStepDown);
    }

    engine::Ref<LeagueRewardPanelSubstrateVisual> panelSubstrateVisual;
    engine::Ref<LeagueRewardPanelSubstrate> panelSubstrate;
    int offsetStepUp = 1;
    int offsetStepDown = 1;

protected:
    virtual LeagueRewardSubstrateControl* CreateCoinsRewardPanel(float score, int count);
    virtual LeagueRewardSubstrateControl* CreateGemsRewardPanel(float score, int count);
    virtual LeagueRewardSubstrateControl* CreateTicketsRewardPanel(float score, int count);
    virtual LeagueRewardSubstrateControl* CreateRouletteRewardPanel(float score,
                                                                    Roulette::RouletteType type);
    virtual LeagueRewardSubstrateControl* CreateSkinRewardPanel(
        float score, const League::LeagueRewardSkin& skin);
    virtual LeagueRewardSubstrateControl* CreateWeaponRewardPanel(float score, Items::ItemType type);
    virtual LeagueRewardSubstrateControl* CreateLocationRewardPanel(float score, LocationTypes type);
    /// Big panels fly from the panel itself and register no icons.
    virtual bool RegistersFlyTargets() const { return true; }

    void ForEachTile(const std::function<void(LeagueRewardSubstrateControl&)>& action) const;

    float neededCups = 0;
    const LeagueProgress* leagueProgress = nullptr;
    std::shared_ptr<League::Stage> battlePassReward;
    const Wardrobe* wardrobeService = nullptr;
    const ItemStock* itemStockService = nullptr;
    ILocationsService* locationService = nullptr;
    std::map<RewardType, engine::Ref<engine::Transform>> rewardIconFlyTargets;
};

}  // namespace Brawnex::UI
