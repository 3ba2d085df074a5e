/*
 * Starts an unfinished tutorial in steps: wait for the canvas, find the main menu, then call Begin
 * when that menu has finished showing.
 */
#include "services/tutorial/LeagueTutorialBehaviour.h"

#include "engine/log/Debug.h"
#include "services/tutorial/TutorialWindows.h"
#include "ui/screens/contracts/ScreenWindowNames.h"

namespace Brawnex::Tutorial {

void LeagueTutorialBehaviour::OnInitialized() {
    if (IsTutorialCompleted()) return;
    StartRoutine(WaitForMainMenuRoutine());
}

engine::Coroutine LeagueTutorialBehaviour::WaitForMainMenuRoutine() {
    co_await WaitForCanvasInitialized();
    // Must follow the wait, since canvasService may be null and the canvas unbuilt until it ends.
    mainMenuCanvasWindow = FindWindowAs<UI::ICanvasWindowEvents>(
        canvasService, UI::ScreenWindowNames::MainMenuCanvasWindow);
    if (!mainMenuCanvasWindow) {
        engine::Debug::LogError("Tutorial " + id +
                                ": there is no main menu window; the tutorial does not begin");
        co_return;
    }
    // Subscribed once, so later showings of the menu do not call Begin through this handle.
    engine::SubscribeOnce(mainMenuCanvasWindow->OnShowEnd(), showEndHandle_,
                          [this] { OnCheckMainMenuCanvasWindowOpen(); });
}

void LeagueTutorialBehaviour::OnCheckMainMenuCanvasWindowOpen() {
    Begin();
}

}  // namespace Brawnex::Tutorial
