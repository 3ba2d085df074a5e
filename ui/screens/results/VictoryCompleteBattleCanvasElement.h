#pragma once
// The victory window's part.

#include "ui/screens/results/CompleteBattleCanvasWindowElement.h"
#include "ui/screens/results/VictoryCompleteBattleCanvasElementController.h"

namespace Brawnex::UI {

class VictoryCompleteBattleCanvasElement final : public CompleteBattleCanvasWindowElement {
public:
    void ConstructVictoryController(VictoryCompleteBattleCanvasElementController& controller) {
        completeBattleController = &controller;
    }
    static constexpr auto InjectMethods =
        std::tuple{&VictoryCompleteBattleCanvasElement::ConstructVictoryController};
};

}  // namespace Brawnex::UI
