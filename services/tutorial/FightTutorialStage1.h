#pragma once
// The fight tutorial's first stage: waits for the tutorial battle to be ready,
// reports the tutorial's start and switches the camera to the battle. It never
// opens its finger popup.

#include "engine/core/Event.h"
#include "services/tutorial/FingerTutorialStage.h"
#include "world/contracts/camera/ICameraController.h"

namespace Brawnex::Tutorial {

class FightTutorialStage1 : public FingerTutorialStage {
public:
    /// Inject method: the stage's services and the game's camera.
    void Construct(UI::ICanvasService& canvasService, IBattleService& battleService,
                   Services::Analytics::IAnalyticsService& analyticsService,
                   ICameraController& cameraController);

    void Initialize(TutorialBehavior& behavior) override;
    bool IsGameContinue() const override { return true; }

private:
    void OnBattleReady();

    ICameraController* cameraController = nullptr;
    engine::EventHandle readyHandle_{};
};

}  // namespace Brawnex::Tutorial
