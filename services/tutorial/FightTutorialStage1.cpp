/*
 * Wakes on a one-time battle-ready event: Construct stores the services, Initialize subscribes,
 * and the handler sends the start events, wakes the stage and moves the camera. The stage then
 * finishes at its next poll.
 */
#include "services/tutorial/FightTutorialStage1.h"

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
    // Without a battle service there is no subscription, and the stage stays asleep.
    if (!battleService) return;
    engine::SubscribeOnce(battleService->OnBattleReady(), readyHandle_,
                          [this] { OnBattleReady(); });
}

void FightTutorialStage1::OnBattleReady() {
    if (tutorialAnalyticsController) tutorialAnalyticsController->SendEventTutorialStart();
    if (gameAnalyticsTutorialAnalyticsController)
        gameAnalyticsTutorialAnalyticsController->SendEventTutorialStartTutor(
            GAProgressionStatus::Start);
    // IsGameContinue is true here, so this also hides a tutorial window that is still open.
    Unsleep();
    if (cameraController) cameraController->ChangeCameraState(CameraStates::Gameplay);
}

}  // namespace Brawnex::Tutorial
