/*
 * Writes the version label once, on Awake, and does nothing if no text is assigned.
 */
#include "ui/screens/main_menu/GameVersionTextController.h"

#include "engine/core/Application.h"

namespace Brawnex::UI {

void GameVersionTextController::Awake() {
    if (engine::Text* text = versionText.get()) text->SetText("ver. " + engine::Application::version());
}

}  // namespace Brawnex::UI
