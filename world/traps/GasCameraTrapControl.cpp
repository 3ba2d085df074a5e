/*
 * Runs the chamber's cycle. SetDoorCloseStatus shuts the door, starts the gas and schedules the
 * kill; Update times how long the door is shut and then opens it, which also stops the gas.
 */
#include "world/traps/GasCameraTrapControl.h"

#include "engine/core/Time.h"

namespace Brawnex::Traps {

void GasCameraTrapControl::Start() {
    doorCloseTimer = 0.0f;
    if (gasParticle) gasParticle->Stop();
    if (conclusionTrap) conclusionTrap->SetTrapEnabled(true);
}

void GasCameraTrapControl::Update() {
    // Time counts only while the door reports itself shut. Another entry in that time does not
    // restart the count, as only Start and the expiry below reset it.
    if (!doorControl || doorControl->IsDoorOpened()) return;
    doorCloseTimer += engine::Time::deltaTime();
    if (doorCloseTimer < doorInCloseStatusTime) return;
    doorCloseTimer = 0.0f;
    SetDoorOpenStatus();
}

void GasCameraTrapControl::OnDestroy() {
    tween.Kill();
}

void GasCameraTrapControl::SetDoorCloseStatus() {
    if (doorControl) doorControl->ChangeDoorStatus(false);
    if (gasParticle) gasParticle->Play();
    // A kill scheduled earlier still runs.
    tween = engine::Tween::DelayedCall(static_cast<float>(ONE_SECOND), [this] { ActivateDeathTrap(); })
                .SetLink(this);
}

void GasCameraTrapControl::SetDoorOpenStatus() {
    if (doorControl) doorControl->ChangeDoorStatus(true);
    if (gasParticle) gasParticle->Stop();
}

void GasCameraTrapControl::ActivateDeathTrap() {
    // This delayed call has just fired, so its handle is let go.
    tween = nullptr;
    if (doorConclusionTrap) doorConclusionTrap->KillAllInTrapImmediately();
}

}  // namespace Brawnex::Traps
