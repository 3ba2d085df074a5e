#include "services/tutorial/FightTutorialStage1.h"

#include <utility>

namespace Brawnex::Tutorial {

using Services::Analytics::GAProgressionStatus;

void FightTutorialStage1::Construct(UI::ICanvasService& canvas, IBattleService& battle,
                                    Services::Analytics::IAnalyticsService& analytics,
                                    ICameraController& camera) {
    GameTutorialStage::Construct(canvas, battle, analytics);
    cameraController = &camera;
}

void FightTutorialStage1::Initialize(TutorialBehavior& behavior) {
    FingerTutorialStage::Initialize(behavior);
    if (!battleService) return;
    readyHandle_ =
        battleService->OnBattleReady().Subscribe([this](IBattleContext&) { OnBattleReady(); });
}

void FightTutorialStage1::OnBattleReady() {
    if (tutorialAnalyticsController) tutorialAnalyticsController->SendEventTutorialStart();
    if (gameAnalyticsTutorialAnalyticsController)
        gameAnalyticsTutorialAnalyticsController->SendEventTutorialStartTutor(
            GAProgressionStatus::Start);
    Unsleep();
    if (cameraController) cameraController->ChangeCameraState(CameraStates::Gameplay);
    battleService->OnBattleReady().Unsubscribe(std::exchange(readyHandle_, {}));
}

}  // namespace Brawnex::Tutorial
