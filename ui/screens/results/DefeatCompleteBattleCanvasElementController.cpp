/*
 * Gives the base controller the defeat variant's answers: which ends open the window, what they
 * change in the statistics, and which window and sound belong to them.
 */
#include "ui/screens/results/DefeatCompleteBattleCanvasElementController.h"

#include "services/battle/IBattleContext.h"
#include "ui/screens/windows/DefeatCanvasWindow.h"

namespace Brawnex::UI {

void DefeatCompleteBattleCanvasElementController::PlayCompleteGameSound() {
    PlaySound(SoundType::DefeatSound);
}

bool DefeatCompleteBattleCanvasElementController::OpensOn(const IBattleContext& context,
                                                          BattleResult result) const {
    // Stage counts of 0 and 1 pass; from 2 up the intermediate controller's OpensOn answers, so
    // these two never both take one end.
    return result == BattleResult::Defeat && context.StagesCount() <= 1 &&
           context.GameMode() != GameMode::TutorialMatch;
}

void DefeatCompleteBattleCanvasElementController::UpdateStatistics(StatisticsData& data) const {
    data.winStreak = 0;
    ++data.loseStreak;
    ++data.totalLoses;
}

std::type_index DefeatCompleteBattleCanvasElementController::WindowType() const {
    return typeid(DefeatCanvasWindow);
}

}  // namespace Brawnex::UI
