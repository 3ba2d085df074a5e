/*
 * Adds a league name plate and optional reward rows to the base panel and sizes the panel's lower
 * part by the tiles it holds. SetLeagueVisual hides the rows and AddRewardsToCollection shows the
 * ones needed, so the look has to be set first. The down steps and the lower line height depend on
 * the tiles found there, so they are final only after the rewards are added.
 */
#include "ui/screens/league/LeagueRewardPanelBigController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace Brawnex::UI {

int LeagueRewardPanelBigController::OffsetStepDown() const {
    int steps = offsetStepDown;
    // With offsetStepDown 1, two location tiles and a coins tile this gives 1 + 2 + 1 = 4, and
    // OffsetHeightDown then reads entry 4. Several other rewards still add a single step.
    if (isRewardsExist) {
        if (isLocationRewardExist) steps += locationsRewardCounter;
        if (isOtherRewardExist) steps += 1;
    }
    return steps;
}

float LeagueRewardPanelBigController::OffsetHeightDown() const {
    const int index = OffsetStepDown();
    if (index < 0 || index >= static_cast<int>(offsetHeightsDown.size())) {
        engine::Debug::LogError("offsetHeightsDown holds no entry for " + std::to_string(index) +
                                " down steps of panel " + gameObject()->name());
        return 0;
    }
    return offsetHeightsDown[static_cast<size_t>(index)];
}

void LeagueRewardPanelBigController::InitializeProgressInstaller(const LeagueProgress& progress) {
    LeagueRewardPanelController::InitializeProgressInstaller(progress);
    // The plate needs the table before SetLeagueVisual passes it the type, or the name is not
    // written at that point.
    if (auto* plate = leagueNameSubstrate.get()) plate->SetLeagueProgress(&progress);
}

void LeagueRewardPanelBigController::SetShown(const engine::Ref<engine::RectTransform>& rect,
                                              bool shown) {
    if (engine::RectTransform* r = rect.get()) r->gameObject()->SetActive(shown);
}

void LeagueRewardPanelBigController::SetLeagueVisual(League::LeagueType::Type type) {
    LeagueRewardPanelController::SetLeagueVisual(type);
    SetShown(textSubstrate, false);
    SetShown(rewardSubstrate, false);
    SetShown(rewardLocationSubstrate, false);
    if (auto* plate = leagueNameSubstrate.get()) plate->SetLeagueName(type);
}

void LeagueRewardPanelBigController::AddRewardsToCollection(std::shared_ptr<League::Stage> stage) {
    // Reset before counting, so filling the panel again does not add to the earlier steps.
    isRewardsExist = isOtherRewardExist = isLocationRewardExist = false;
    locationsRewardCounter = 0;
    // The base call builds the tiles that the loop below inspects, so it has to come first.
    LeagueRewardPanelController::AddRewardsToCollection(stage);
    if (LeagueRewardPanelSubstrate* tiles = panelSubstrate.get())
        for (const auto& tile : tiles->RewardSubstrates()) {
            if (!tile.get()) continue;
            if (dynamic_cast<LeagueRewardSubstrateLocationControl*>(tile.get())) {
                isRewardsExist = isLocationRewardExist = true;
                ++locationsRewardCounter;
                SetShown(textSubstrate, true);
                SetShown(rewardLocationSubstrate, true);
            } else {
                isRewardsExist = isOtherRewardExist = true;
                SetShown(textSubstrate, true);
                SetShown(rewardSubstrate, true);
            }
        }
    if (stage)
        if (auto* plate = leagueNameSubstrate.get())
            plate->SetLeagueCupsNeededCount(stage->NeededScore());
}

void LeagueRewardPanelBigController::UpdateCupsInfo(float currentCups, bool isReceived) {
    LeagueRewardPanelController::UpdateCupsInfo(currentCups, isReceived);
    auto* plate = leagueNameSubstrate.get();
    // Returning here keeps the claim action from running again for a stage already taken.
    if (isReceived) {
        if (plate) plate->UpdateSubstrateVisual(true);
        return;
    }
    const bool reached = currentCups >= neededCups;
    if (plate) plate->UpdateSubstrateVisual(reached);
    if (reached && onUpdateCupsAction) onUpdateCupsAction();
}

}  // namespace Brawnex::UI
