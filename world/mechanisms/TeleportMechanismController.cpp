/*
 * Runs a teleport pad through a cycle of use, rest and re-enable. Start subscribes to the trap;
 * its event leads to OnDisableTeleport, which starts a timer that calls OnEnableTeleport.
 */
#include "world/mechanisms/TeleportMechanismController.h"

namespace Brawnex::World {

void TeleportMechanismController::Construct(engine::Optional<IVisualEffectService> service) {
    visualEffectService = service.Get();
}

void TeleportMechanismController::Start() {
    if (Traps::TeleportTrap* trap = teleportTrap.get()) {
        subscription_ = trap->OnTeleportObject.Subscribe(
            [this](engine::Transform& destination) { OnDisableTeleport(destination); });
        subscribed_ = true;
    }
    OnEnableTeleport();
}

void TeleportMechanismController::OnEnableTeleport() {
    if (Traps::TeleportTrap* trap = teleportTrap.get()) trap->SetTrapEnabled(true);
    if (engine::ParticleSystem* vortex = vortexParticleEffect.get()) vortex->Play();
}

void TeleportMechanismController::OnDisableTeleport(engine::Transform& destination) {
    // Off first, so the pad takes nobody else while it rests.
    if (Traps::TeleportTrap* trap = teleportTrap.get()) trap->SetTrapEnabled(false);
    if (engine::ParticleSystem* vortex = vortexParticleEffect.get()) vortex->Stop();
    if (visualEffectService) {
        if (engine::ParticleSystem* effect =
                visualEffectService->GetVisualEffect(VisualEffectType::TeleportEffect, true)) {
            // Placed before it plays, so the effect starts at the destination.
            effect->transform()->SetPosition(destination.position());
            effect->Play();
        }
    }
    // Restarts the rest. With 3 seconds, calls at 0 and 1 re-enable the pad at 4, not at 3.
    activateTeleportTween.Kill();
    activateTeleportTween =
        engine::Tween::DelayedCall(teleportDisableTime, [this] { OnEnableTeleport(); })
            .SetLink(this);
}

void TeleportMechanismController::OnDisable() {
    // Completing, unlike killing, runs the pending re-enable, so the pad does not stay off with
    // its timer gone.
    activateTeleportTween.Complete();
}

void TeleportMechanismController::OnDestroy() {
    // Unsubscribes only if Start found a trap and that trap still exists.
    if (subscribed_)
        if (Traps::TeleportTrap* trap = teleportTrap.get())
            trap->OnTeleportObject.Unsubscribe(subscription_);
    subscribed_ = false;
    activateTeleportTween.Kill();
}

}  // namespace Brawnex::World
