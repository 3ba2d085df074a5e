/*
 * Hands the victory window's part its own controller, through the pointer that the base class
 * works with.
 */
#pragma once
// The victory window's part.

#include "ui/screens/results/CompleteBattleCanvasElement.h"
#include "ui/screens/results/VictoryCompleteBattleCanvasElementController.h"

namespace Brawnex::UI {

class VictoryCompleteBattleCanvasElement final : public CompleteBattleCanvasElement {
public:
    void ConstructVictoryController(VictoryCompleteBattleCanvasElementController& controller) {
        // Only the address is kept, so the controller must outlive its use here.
        completeBattleController = &controller;
    }
    // This list hides one of the same name in the base, so the base's Construct is named again.
    static constexpr auto InjectMethods =
        std::tuple{&CompleteBattleCanvasElement::Construct,
                   &VictoryCompleteBattleCanvasElement::ConstructVictoryController};
};

}  // namespace Brawnex::UI
