/*
 * Waits for the end of a single-stage tutorial battle, then opens the tutorial victory window
 * after a delay. Construct subscribes to the battle service, the handler starts a delayed call,
 * and that call cross-fades from the battle HUD. UnloadScene is a separate step for leaving the
 * arena.
 */
#include "ui/screens/results/VictoryTutorialCanvasWindowElementControl.h"

#include "services/battle/IBattleContext.h"
#include "ui/framework/ITransitionController.h"
#include "ui/framework/TransitionCrossFadeCanvasWindowElementController.h"
#include "ui/framework/windows/GameCanvasWindow.h"
#include "ui/screens/windows/VictoryTutorialCanvasWindow.h"

namespace Brawnex::UI {

// The delayed call and the subscription both capture `this`, so both must end before the object
// does.
VictoryTutorialCanvasWindowElementControl::~VictoryTutorialCanvasWindowElementControl() {
    delayOpenWindowTween.Kill();
    if (battleService) battleService->OnBattleEnd().Unsubscribe(endHandle);
}

void VictoryTutorialCanvasWindowElementControl::Construct(
    ICanvasService& canvasService, engine::Optional<IBattleService> battleService,
    engine::Optional<ILocationsService> locationsService,
    engine::Optional<ICameraController> cameraController) {
    this->canvasService = &canvasService;
    this->battleService = std::move(battleService);
    this->locationsService = std::move(locationsService);
    this->cameraController = std::move(cameraController);
    // The parameter of the same name has been moved from by now, so the test and the subscription
    // must go through the member.
    if (this->battleService)
        endHandle = this->battleService->OnBattleEnd().Subscribe(
            [this](IBattleContext& context, BattleResult, BattleEndReason) {
                OnBattleEnd(context);
            });
}

void VictoryTutorialCanvasWindowElementControl::OnBattleEnd(IBattleContext& context) {
    if (context.GameMode() != GameMode::TutorialMatch || context.StagesCount() > 1) return;
    // A second battle end restarts the wait instead of opening the window twice: ends at 0 s and
    // 0.6 s give one opening at 1.6 s.
    delayOpenWindowTween.Kill();
    delayOpenWindowTween = engine::Tween::DelayedCall(
        kOpenWindowDelay, [this] { OpenWindow(); }, true);
}

void VictoryTutorialCanvasWindowElementControl::OpenWindow() {
    // Looked up when the delay runs out, not in Construct; without a cross-fade transition no
    // window opens.
    ITransitionController* transitions = canvasService->TransitionController();
    TransitionCrossFadeCanvasWindowElementController* fade = nullptr;
    if (transitions && transitions->TryGetTransition(fade))
        fade->PlayDelayTransition<GameCanvasWindow, VictoryTutorialCanvasWindow>(true, false, 0.0f);
}

void VictoryTutorialCanvasWindowElementControl::UnloadScene() {
    if (cameraController) cameraController->ChangeCameraState(CameraStates::MenuScreens);
    if (locationsService) locationsService->UnloadScene();
}

}  // namespace Brawnex::UI
