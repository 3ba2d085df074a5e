#pragma once
// The defeat window's part.

#include "ui/screens/results/CompleteBattleCanvasWindowElement.h"
#include "ui/screens/results/DefeatCompleteBattleCanvasElementController.h"

namespace Brawnex::UI {

class DefeatCompleteBattleCanvasElement final : public CompleteBattleCanvasWindowElement {
public:
    void ConstructDefeatController(DefeatCompleteBattleCanvasElementController& controller) {
        completeBattleController = &controller;
    }
    static constexpr auto InjectMethods =
        std::tuple{&DefeatCompleteBattleCanvasElement::ConstructDefeatController};
};

}  // namespace Brawnex::UI
