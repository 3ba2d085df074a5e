#pragma once
// The victory window's logic: a won single-stage battle (not the tutorial match): a win in the
// statistics, the win sound. Made by the canvas service. Main thread only.

#include "ui/screens/results/CompleteBattleCanvasElementController.h"

namespace Brawnex::UI {

class VictoryCompleteBattleCanvasElementController final
    : public CompleteBattleCanvasElementController {
public:
    void PlayCompleteGameSound() override;

protected:
    bool OpensOn(const IBattleContext& context, BattleResult result) const override;
    void UpdateStatistics(StatisticsData& data) const override;
    std::type_index WindowType() const override;
};

}  // namespace Brawnex::UI
