#include "services/tutorial/GameplayTutorialBehaviour.h"

namespace Brawnex::Tutorial {

void GameplayTutorialBehaviour::Construct(IBattleService& battle, UI::ICanvasService& canvas,
                                          Services::Analytics::IAnalyticsService&) {
    battleService = &battle;
    canvasService = &canvas;
}

}  // namespace Brawnex::Tutorial
