/*
 * Ties one claim button to the stage's progress. UpdateCupsInfo decides whether the button shows
 * and which animation the tiles play, while a tap runs the stored action, then the taken
 * animation, then hides the button. A flag and a handle track the panel's listener between
 * AddAction calls and let OnDestroy take it off again.
 */
#include "ui/screens/league/LeagueRewardPanelSmallController.h"

#include "engine/core/GameObject.h"

namespace Brawnex::UI {

void LeagueRewardPanelSmallController::AddAction(std::function<void()> action) {
    engine::Button* button = getButtonClick.get();
    if (!button) return;
    // Drops the earlier listener first, since otherwise a second AddAction would make one tap run
    // both actions.
    if (wired_) button->onClick.RemoveListener(clickHandle_);
    wired_ = true;
    clickHandle_ = button->onClick.AddListener([this, action = std::move(action)] {
        if (action) action();
        ForEachTile([](LeagueRewardSubstrateControl& tile) { tile.PlayTakenAnimation(); });
        SetButtonVisible(false);
    });
}

void LeagueRewardPanelSmallController::UpdateCupsInfo(float currentCups, bool isReceived) {
    LeagueRewardPanelController::UpdateCupsInfo(currentCups, isReceived);
    if (isReceived) {
        SetButtonVisible(false);
        ForEachTile([](LeagueRewardSubstrateControl& tile) { tile.PlayIdleAnimation(); });
        return;
    }
    // The bound is inclusive: with 100 needed, 100 cups show the button and 99 do not.
    const bool reached = currentCups >= neededCups;
    SetButtonVisible(reached);
    ForEachTile([reached](LeagueRewardSubstrateControl& tile) {
        if (reached)
            tile.PlayBounceAnimation();
        else
            tile.PlayIdleAnimation();
    });
}

void LeagueRewardPanelSmallController::SetButtonVisible(bool visible) {
    if (engine::Button* button = getButtonClick.get()) button->gameObject()->SetActive(visible);
}

void LeagueRewardPanelSmallController::OnDestroy() {
    // The listener captures this, so it must not stay on a button that outlives the panel.
    if (!wired_) return;
    wired_ = false;
    if (engine::Button* button = getButtonClick.get()) button->onClick.RemoveListener(clickHandle_);
}

}  // namespace Brawnex::UI
