/*
 * Opens the between-stages window at the end of a battle with two or more stages and leads on from
 * it to match search or the place screen, both through the base class's overlay transition.
 */
#include "ui/screens/results/IntermediateCompleteBattleCanvasElementController.h"

#include "services/battle/IBattleContext.h"
#include "ui/screens/windows/WaitingForPlayersCanvasWindow.h"
#include "ui/screens/windows/GamePlaceResultCanvasWindow.h"
#include "ui/screens/windows/IntermediateCanvasWindow.h"

namespace Brawnex::UI {

void IntermediateCompleteBattleCanvasElementController::PlayCompleteGameSound() {
    PlaySound(SoundType::WinSound);
}

bool IntermediateCompleteBattleCanvasElementController::OpensOn(const IBattleContext& context,
                                                                BattleResult) const {
    return context.StagesCount() >= 2;
}

// The result is not passed in, so a lost stage counts as a win too: streaks of 0 wins and 3 losses
// become 1 and 0.
void IntermediateCompleteBattleCanvasElementController::UpdateStatistics(
    StatisticsData& data) const {
    ++data.winStreak;
    data.loseStreak = 0;
    ++data.totalWins;
}

std::type_index IntermediateCompleteBattleCanvasElementController::WindowType() const {
    return typeid(IntermediateCanvasWindow);
}

void IntermediateCompleteBattleCanvasElementController::LaunchNextRound(Callback callback) {
    // Runs before the unload and the transition; the transition gets an empty callback, so this
    // one is not passed on to run again.
    if (callback) callback();
    UnloadLocation();
    PlayOverlayTransition(typeid(WaitingForPlayersCanvasWindow), true, {});
}

void IntermediateCompleteBattleCanvasElementController::OnTransitionToGamePlaceWindow() {
    PlayOverlayTransition(typeid(GamePlaceResultCanvasWindow), true, {});
}

}  // namespace Brawnex::UI
