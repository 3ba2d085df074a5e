#pragma once
// The logic of the window between the stages of a multi-stage battle: every
// stage's end opens it, whatever the result, and counts as a win in the
// statistics. Its next-stage control goes back to match search while stages
// remain. Made by the canvas service. Main thread only.

#include "ui/screens/results/CompleteBattleCanvasElementController.h"

namespace Brawnex::UI {

class IntermediateCompleteBattleCanvasElementController final
    : public CompleteBattleCanvasElementController {
public:
    void PlayCompleteGameSound() override;
    /// `callback`, camera to the menus, arena unloaded, then the overlay
    /// transition to match search, which reuses the battle's context.
    void LaunchNextRound(Callback callback);
    /// Straight to the place screen (the arena was unloaded before).
    void OnTransitionToGamePlaceWindow() override;

protected:
    bool OpensOn(const IBattleContext& context, BattleResult result) const override;
    void UpdateStatistics(StatisticsData& data) const override;
    std::type_index WindowType() const override;
};

}  // namespace Brawnex::UI
