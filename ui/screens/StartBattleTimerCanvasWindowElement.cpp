/*
 * Ties the battle's pause to the countdown window's phases and passes the animation's sound events
 * to the injected controller. Without a controller the calls do nothing, though the flag is still
 * kept.
 */
#include "ui/screens/StartBattleTimerCanvasWindowElement.h"

namespace Brawnex::UI {

void StartBattleTimerCanvasWindowElement::Awake() {
    RegisterAnimationEvent("PlayStepSound", [this] { PlayStepSound(); });
    RegisterAnimationEvent("PlayCompleteSound", [this] { PlayCompleteSound(); });
}

void StartBattleTimerCanvasWindowElement::OnCanvasWindowShowBegin() {
    isCounting = true;
    if (startBattleTimerController) startBattleTimerController->PauseBattle();
}

void StartBattleTimerCanvasWindowElement::OnCanvasWindowHideEnd() {
    // The flag pairs each unpause with an earlier show; a second hide end in a row is ignored.
    if (!isCounting) return;
    isCounting = false;
    if (startBattleTimerController) startBattleTimerController->UnpauseBattle();
}

void StartBattleTimerCanvasWindowElement::PlayStepSound() {
    if (startBattleTimerController) startBattleTimerController->PlayTimerStepSound();
}

void StartBattleTimerCanvasWindowElement::PlayCompleteSound() {
    if (startBattleTimerController) startBattleTimerController->PlayTimerCompleteSound();
}

}  // namespace Brawnex::UI
