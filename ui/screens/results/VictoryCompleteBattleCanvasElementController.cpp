/*
 * Gives the shared result-window logic its victory answers: which battles open the window, which
 * window that is, which sound plays and how the statistics change.
 */
#include "ui/screens/results/VictoryCompleteBattleCanvasElementController.h"

#include "services/battle/IBattleContext.h"
#include "ui/screens/windows/VictoryCanvasWindow.h"

namespace Brawnex::UI {

void VictoryCompleteBattleCanvasElementController::PlayCompleteGameSound() {
    PlaySound(SoundType::WinSound);
}

bool VictoryCompleteBattleCanvasElementController::OpensOn(const IBattleContext& context,
                                                           BattleResult result) const {
    // A win with one stage opens the window; a win with two stages, or in the tutorial match, does
    // not.
    return result == BattleResult::Victory && context.StagesCount() <= 1 &&
           context.GameMode() != GameMode::TutorialMatch;
}

// Streaks exclude each other: win streak 0, lose streak 3 and 10 wins become 1, 0 and 11.
void VictoryCompleteBattleCanvasElementController::UpdateStatistics(StatisticsData& data) const {
    ++data.winStreak;
    data.loseStreak = 0;
    ++data.totalWins;
}

std::type_index VictoryCompleteBattleCanvasElementController::WindowType() const {
    return typeid(VictoryCanvasWindow);
}

}  // namespace Brawnex::UI
