/*
 * Connects the return button and the window's show event to the variant's controller, which has to
 * be injected before Initialize runs; without one nothing is wired and no sound is asked for.
 */
#include "ui/screens/results/CompleteBattleCanvasWindowElement.h"

#include "ui/screens/results/CompleteBattleCanvasElementController.h"

namespace Brawnex::UI {

void CompleteBattleCanvasWindowElement::Initialize() {
    if (!completeBattleController || isWired) return;
    // Keeps a repeated call from adding a second listener, which would report one press twice;
    // DeInitialize clears it.
    isWired = true;
    completeBattleController->Initialize();
    if (engine::Button* button = returnButton.get())
        returnHandle = button->onClick.AddListener([this] {
            completeBattleController->OnReturnToMainMenuButton(
                {}, CompleteBattleCanvasElementController::DEFAULT_REWARD_MULTIPLIER);
        });
}

void CompleteBattleCanvasWindowElement::DeInitialize() {
    if (!isWired) return;
    isWired = false;
    if (engine::Button* button = returnButton.get()) button->onClick.RemoveListener(returnHandle);
}

void CompleteBattleCanvasWindowElement::OnCanvasWindowShowBegin() {
    if (completeBattleController) completeBattleController->PlayCompleteGameSound();
}

}  // namespace Brawnex::UI
