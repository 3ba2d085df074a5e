/*
 * Schedules a delayed check that opens the main menu through the canvas service. The service and
 * the active window are examined when the delay ends, not when the step runs.
 */
#include "services/entry/EntryPointGameLoadingController.h"

#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/contracts/ScreenWindowNames.h"

namespace Brawnex::Services {

void EntryPointGameLoadingController::Execute() {
    // Drops a call still pending from an earlier run, so running the step again restarts the
    // delay.
    delayedOpen.Kill();
    delayedOpen =
        engine::Tween::DelayedCall(tutorialInitializationDelay, [this] { OpenMainMenu(); })
            .SetUpdate(engine::UpdateType::Fixed, true)
            .SetLink(this);
}

void EntryPointGameLoadingController::OpenMainMenu() {
    if (!canvasService) {
        engine::Debug::LogError(
            "EntryPointGameLoadingController has no canvas service; the main menu is not opened");
        return;
    }
    if (canvasService->ActiveWindow()) return;
    // ShowWindow takes a C++ type but only the window's name is known here, so the registry
    // translates it; the window must be registered before the delay ends.
    const engine::TypeInfo* mainMenu =
        engine::TypeRegistry::Instance().FindByName(UI::ScreenWindowNames::MainMenuCanvasWindow);
    if (!mainMenu) {
        engine::Debug::LogError("The main menu window type is not registered");
        return;
    }
    canvasService->ShowWindow(mainMenu->cppType, true);
}

}  // namespace Brawnex::Services
