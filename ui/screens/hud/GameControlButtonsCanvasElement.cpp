/*
 * Turns presses of the drop button into a scale change and a drop request to the controller, and
 * polls that controller each frame for the sprite to show.
 */
#include "ui/screens/hud/GameControlButtonsCanvasElement.h"

#include "engine/core/Transform.h"

namespace Brawnex::UI {

void GameControlButtonsCanvasElement::OnDropItemButtonPointerDown() {
    if (dropItemButtonTransform) dropItemButtonTransform->SetLocalScale(OnPointerDownScale());
    if (gameControlButtonsController) gameControlButtonsController->OnPlayerDropItem();
}

// Also run when the window begins to show, so a button left shrunk by a press without a release
// starts at its normal size.
void GameControlButtonsCanvasElement::OnDropItemButtonPointerUp() {
    if (dropItemButtonTransform) dropItemButtonTransform->SetLocalScale(OnPointerUpScale());
}

void GameControlButtonsCanvasElement::SetButtonStatus(engine::Image* image, bool status,
                                                      bool isButtonInteractable) {
    if (!image) return;
    // Interactability is tested first: with status true and isButtonInteractable false the blocked
    // sprite is still chosen.
    const std::string& sprite = !isButtonInteractable ? blockButtonImage
                                : status              ? activeButtonImage
                                                      : deactiveButtonImage;
    image->SetSprite(std::string_view(sprite));
}

void GameControlButtonsCanvasElement::Update() {
    if (!gameControlButtonsController) return;
    SetButtonStatus(dropItemButtonImage.get(), gameControlButtonsController->IsDropButtonActive(),
                    gameControlButtonsController->PlayerHasActiveItem());
}

}  // namespace Brawnex::UI
