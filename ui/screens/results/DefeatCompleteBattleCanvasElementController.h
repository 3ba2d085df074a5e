#pragma once
// The defeat window's logic: a lost single-stage battle (not the tutorial match): a loss in the
// statistics, the defeat sound. Made by the canvas service. Main thread only.

#include "ui/screens/results/CompleteBattleCanvasElementController.h"

namespace Brawnex::UI {

class DefeatCompleteBattleCanvasElementController final
    : public CompleteBattleCanvasElementController {
public:
    void PlayCompleteGameSound() override;

protected:
    bool OpensOn(const IBattleContext& context, BattleResult result) const override;
    void UpdateStatistics(StatisticsData& data) const override;
    std::type_index WindowType() const override;
};

}  // namespace Brawnex::UI
