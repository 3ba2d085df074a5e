/*
 * Stores the injected services for derived tutorials and lets them await the canvas. The null test
 * comes first, so the wait may start before injection.
 */
#include "services/tutorial/GameplayTutorialBehaviour.h"

namespace Brawnex::Tutorial {

void GameplayTutorialBehaviour::Construct(IBattleService& battle, UI::ICanvasService& canvas,
                                          Services::Analytics::IAnalyticsService&) {
    battleService = &battle;
    canvasService = &canvas;
}

engine::Coroutine GameplayTutorialBehaviour::WaitForCanvasInitialized() {
    while (!canvasService || !canvasService->IsCanvasInitialized()) co_await engine::NextFrame();
}

}  // namespace Brawnex::Tutorial
