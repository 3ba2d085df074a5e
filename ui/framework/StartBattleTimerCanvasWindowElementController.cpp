/*
 * Pauses the battle and hides its HUD for the countdown, then reverses both, and sends the
 * countdown's two sounds through one helper. Construct has to come first, since the other methods
 * reach the services it stores. Each switch deals with the battle before the HUD.
 */
#include "ui/framework/StartBattleTimerCanvasWindowElementController.h"

#include "engine/log/Debug.h"
#include "ui/framework/windows/GameCanvasWindow.h"

namespace Brawnex::UI {

namespace {
constexpr const char* kNoBattleService =
    "No IBattleService is bound; the countdown leaves the battle alone.";
}  // namespace

void StartBattleTimerCanvasWindowElementController::Construct(
    ICanvasService& canvasService, engine::Optional<IBattleService> battleService,
    engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager) {
    this->canvasService = &canvasService;
    this->battleService = std::move(battleService);
    this->uiSoundManager = std::move(uiSoundManager);
}

void StartBattleTimerCanvasWindowElementController::PauseBattle() {
    if (battleService)
        battleService->PauseBattle(BattlePauseReason::LoadingFighters);
    else
        engine::Debug::LogError(kNoBattleService);
    // A missing battle service doesn't stop this step, so the HUD is hidden either way. Without a
    // canvas service or a game window it is skipped with no log.
    if (CanvasWindow* hud = canvasService ? canvasService->GetWindow<GameCanvasWindow>() : nullptr)
        hud->Hide(true);
}

void StartBattleTimerCanvasWindowElementController::UnpauseBattle() {
    if (battleService)
        battleService->ContinueBattle();
    else
        engine::Debug::LogError(kNoBattleService);
    // As in PauseBattle, this runs whether or not there was a battle to continue.
    if (CanvasWindow* hud = canvasService ? canvasService->GetWindow<GameCanvasWindow>() : nullptr)
        hud->Show(false);
}

void StartBattleTimerCanvasWindowElementController::PlayTimerStepSound() {
    PlaySound(SoundType::TimerStepSound);
}

void StartBattleTimerCanvasWindowElementController::PlayTimerCompleteSound() {
    PlaySound(SoundType::TimerCompleteSound);
}

void StartBattleTimerCanvasWindowElementController::PlaySound(SoundType soundType) {
    // Sounds are optional: without the sound manager the countdown runs silent.
    if (uiSoundManager) uiSoundManager->PlaySound(soundType, false);
}

}  // namespace Brawnex::UI
