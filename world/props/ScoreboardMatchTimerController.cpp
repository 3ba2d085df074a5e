/*
 * Runs a battle clock. Battle events set and clear isGameContinue; while it is set, Update gathers
 * frame time and, at each full second, raises gameMatchTimer and repaints the digits. Construct
 * has to receive a service before any event can arrive.
 */
#include "world/props/ScoreboardMatchTimerController.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Brawnex::World {

void ScoreboardMatchTimerController::Construct(std::shared_ptr<IBattleService> service) {
    // Must run before battleService is replaced, since the stored handles belong to the old
    // service.
    Unsubscribe();
    battleService = std::move(service);
    secondTimer = 0.0f;
    gameMatchTimer = 0.0f;
    SetNumberVisuals(digitMinutes, 0);
    SetNumberVisuals(digitSeconds, 0);
    isGameContinue = false;
    if (!battleService) return;
    continueHandle_ = battleService->OnBattleContinue().Subscribe(
        [this](BattlePauseReason r) { OnBattleContinue(r); });
    endHandle_ = battleService->OnBattleEnd().Subscribe(
        [this](IBattleContext& c, BattleResult r, BattleEndReason e) { OnBattleEnd(c, r, e); });
}

void ScoreboardMatchTimerController::OnDestroy() {
    // The callbacks capture a raw this, so they must be gone before the object is.
    Unsubscribe();
}

void ScoreboardMatchTimerController::Unsubscribe() {
    if (!battleService) return;
    battleService->OnBattleContinue().Unsubscribe(continueHandle_);
    battleService->OnBattleEnd().Unsubscribe(endHandle_);
    continueHandle_ = endHandle_ = {};
}

void ScoreboardMatchTimerController::OnBattleContinue(BattlePauseReason) {
    isGameContinue = true;
}

void ScoreboardMatchTimerController::OnBattleEnd(IBattleContext&, BattleResult, BattleEndReason) {
    // Only the flag drops, so the final time stays on the board.
    isGameContinue = false;
}

void ScoreboardMatchTimerController::SetNumberVisuals(const Digits& digits, int time) {
    for (const auto& ref : digits) {
        if (ScoreboardMatchNumberVisualController* digit = ref.get())
            digit->UpdateNumberVisual(time % 10);
        // Divides even when a digit is missing, to keep the places aligned: 125 gives 5, 2, 1.
        time /= 10;
    }
}

void ScoreboardMatchTimerController::Update() {
    if (!isGameContinue) return;
    secondTimer += engine::Time::deltaTime();
    if (secondTimer < 1.0f) return;
    secondTimer = 0.0f;
    gameMatchTimer += 1.0f;
    // At 125 seconds the floor gives 2 minutes and the remainder 5 seconds.
    SetNumberVisuals(digitMinutes, static_cast<int>(std::floor(gameMatchTimer / SECONDS_TO_MINUTES)));
    SetNumberVisuals(digitSeconds, static_cast<int>(std::fmod(gameMatchTimer, SECONDS_TO_MINUTES)));
}

}  // namespace Brawnex::World
