/*
 * Runs a stage on one flag: Initialize sets isSleep, Unsleep clears it, and OnUpdate turns it into
 * Running or Success. Around that it pauses the battle for a popup and continues it from the
 * window's hide callback.
 */
#include "services/tutorial/GameTutorialStage.h"

#include "services/tutorial/TutorialWindows.h"
#include "ui/screens/contracts/ScreenWindowNames.h"

namespace Brawnex::Tutorial {

void GameTutorialStage::Construct(UI::ICanvasService& canvas, IBattleService& battle,
                                  Services::Analytics::IAnalyticsService& analytics) {
    canvasService = &canvas;
    battleService = &battle;
    tutorialAnalyticsController =
        analytics.GetAnalyticsController<Services::Analytics::TutorialAnalyticsController>();
    gameAnalyticsTutorialAnalyticsController = analytics.GetAnalyticsController<
        Services::Analytics::GameAnalyticsTutorialAnalyticsController>();
}

void GameTutorialStage::Initialize(TutorialBehavior& behavior) {
    TutorialStage::Initialize(behavior);
    // Derived stages call this Initialize first and wake afterwards, since an earlier wake would
    // be overwritten here.
    isSleep = true;
}

void GameTutorialStage::Deinitialize() {
    TutorialStage::Deinitialize();
    isSleep = false;
}

GameTutorialStage::StageState GameTutorialStage::OnUpdate() {
    return isSleep ? StageState::Running : StageState::Success;
}

void GameTutorialStage::OpenFingerPopupWindow(bool /*isImmediately*/) {
    SetBattlePause();
}

UI::ITutorialCanvasWindow* GameTutorialStage::TutorialWindow() const {
    return FindWindowAs<UI::ITutorialCanvasWindow>(canvasService,
                                                   UI::ScreenWindowNames::TutorialCanvasWindow);
}

void GameTutorialStage::HideTutorialWindow(bool isImmediately) {
    // The battle continues from the callback rather than from this call, so a close delay also
    // delays the battle. With no window, no callback is made.
    if (UI::ITutorialCanvasWindow* window = TutorialWindow())
        window->Hide(isImmediately, [this] { SetBattleContinue(); });
}

void GameTutorialStage::SetBattlePause() {
    if (battleService && battleService->IsBattle())
        battleService->PauseBattle(BattlePauseReason::Tutorial);
}

void GameTutorialStage::SetBattleContinue() {
    // Checked when the callback runs, so a battle that ended while the window was closing is not
    // continued.
    if (battleService && battleService->IsBattle() && IsGameContinue())
        battleService->ContinueBattle();
}

}  // namespace Brawnex::Tutorial
