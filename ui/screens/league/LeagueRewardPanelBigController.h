#pragma once
// The panel of a stage that opens a new league: a league name plate, a
// description and tile rows shown only for the rewards it holds. It claims
// itself: every refresh that finds it reached and not taken runs its claim
// action. The league window's new-league presentation uses one too.

#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/screens/league/BattlePassInfoPanelLeagueNameSubstrate.h"
#include "ui/screens/league/LeagueRewardPanelController.h"

namespace Brawnex::UI {

class LeagueRewardPanelBigController : public LeagueRewardPanelController {
public:
    /// offsetStepDown, plus one step per arena and one for any other reward.
    int OffsetStepDown() const override;
    float OffsetHeightUp() const override { return offsetHeightUp; }
    /// offsetHeightsDown at the panel's down steps (0, logged, beyond it).
    float OffsetHeightDown() const override;

    void InitializeProgressInstaller(const LeagueProgress& progress) override;
    void AddRewardsToCollection(std::shared_ptr<League::Stage> stage) override;
    void UpdateCupsInfo(float currentCups, bool isReceived) override;
    void AddAction(std::function<void()> action) override { onUpdateCupsAction = std::move(action); }
    void SetLeagueVisual(League::LeagueType::Type type) override;
    /// Kept for the new-league presentation; the description keeps its material.
    void SetLeagueRewardDescriptionTextColor(bool /*isAvailable*/) {}

    bool IsOtherRewardExist() const { return isOtherRewardExist; }
    bool IsLocationRewardsExist() const { return isLocationRewardExist; }
    BattlePassInfoPanelLeagueNameSubstrate* LeagueNameSubstrate() const {
        return leagueNameSubstrate.get();
    }

    template <class V>
    void Fields(V& v) {
        LeagueRewardPanelController::Fields(v);
        v("rewardDescriptionText", rewardDescriptionText);
        v("leagueNameSubstrate", leagueNameSubstrate);
        v("textSubstrate", textSubstrate);
        v("rewardSubstrate", rewardSubstrate);
        v("rewardLocationSubstrate", rewardLocationSubstrate);
        v("availableRewardDescTextMaterial", availableRewardDescTextMaterial);
        v("unavailableRewardDescTextMaterial", unavailableRewardDescTextMaterial);
        v("offsetHeightUp", offsetHeightUp);
        v("offsetHeightsDown", offsetHeightsDown);
    }

    engine::Ref<engine::Text> rewardDescriptionText;
    engine::Ref<BattlePassInfoPanelLeagueNameSubstrate> leagueNameSubstrate;
    engine::Ref<engine::RectTransform> textSubstrate;
    engine::Ref<engine::RectTransform> rewardSubstrate;
    engine::Ref<engine::RectTransform> rewardLocationSubstrate;
    std::shared_ptr<engine::Material> availableRewardDescTextMaterial;
    std::shared_ptr<engine::Material> unavailableRewardDescTextMaterial;
    float offsetHeightUp = 0;
    std::vector<float> offsetHeightsDown;

protected:
    bool RegistersFlyTargets() const override { return false; }

private:
    static void SetShown(const engine::Ref<engine::RectTransform>& rect, bool shown);

    bool isRewardsExist = false;
    bool isOtherRewardExist = false;
    bool isLocationRewardExist = false;
    int locationsRewardCounter = 0;
    std::function<void()> onUpdateCupsAction;
};

}  // namespace Brawnex::UI
