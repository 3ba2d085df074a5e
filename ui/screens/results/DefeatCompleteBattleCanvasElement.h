/*
 * Binds the shared result part to the defeat variant: injection puts the defeat controller into
 * the inherited pointer.
 */
#pragma once
// The defeat window's part.

#include "ui/screens/results/CompleteBattleCanvasElement.h"
#include "ui/screens/results/DefeatCompleteBattleCanvasElementController.h"

namespace Brawnex::UI {

class DefeatCompleteBattleCanvasElement final : public CompleteBattleCanvasElement {
public:
    void ConstructDefeatController(DefeatCompleteBattleCanvasElementController& controller) {
        completeBattleController = &controller;
    }
    // Names the base Construct too, because this member hides an InjectMethods of the base class.
    static constexpr auto InjectMethods =
        std::tuple{&CompleteBattleCanvasElement::Construct,
                   &DefeatCompleteBattleCanvasElement::ConstructDefeatController};
};

}  // namespace Brawnex::UI
