/*
 * Adds the next-stage button to the inherited result part, with a wired flag of its own. A press
 * calls DisableButtons first and hands its return value on as the callback, which is run only if
 * another stage is launched.
 */
#include "ui/screens/results/IntermediateCompleteBattleCanvasElement.h"

#include "ui/screens/windows/IntermediateCanvasWindow.h"

namespace Brawnex::UI {

void IntermediateCompleteBattleCanvasElement::Initialize() {
    CompleteBattleCanvasElement::Initialize();
    if (nextWired_) return;
    nextWired_ = true;
    if (engine::Button* button = nextRoundButton.get())
        nextHandle = button->onClick.AddListener([this] { OnNextRoundButton(DisableButtons()); });
}

void IntermediateCompleteBattleCanvasElement::DeInitialize() {
    CompleteBattleCanvasElement::DeInitialize();
    if (!nextWired_) return;
    nextWired_ = false;
    if (engine::Button* button = nextRoundButton.get()) button->onClick.RemoveListener(nextHandle);
}

void IntermediateCompleteBattleCanvasElement::OnNextRoundButton(Callback callback) {
    if (!intermediateController) return;
    if (intermediateController->IsEnoughOfRounds()) {
        intermediateController->LaunchNextRound(std::move(callback));
        return;
    }
    // Also reached when no battle is remembered, as IsEnoughOfRounds is false then too.
    if (IntermediateCanvasWindow* window = intermediateCanvasWindow.get())
        window->PlayShowPlaceAnimation();
}

}  // namespace Brawnex::UI
