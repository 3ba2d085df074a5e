/*
 * Start puts the linked objects in their closed state, and the first trigger contact opens the
 * hole, with wasTrapActivated keeping it from happening twice.
 */
#include "world/traps/IceHoleTrap.h"

namespace Brawnex::Traps {

void IceHoleTrap::Start() {
    if (engine::GameObject* o = obstacle.get()) o->SetActive(false);
    if (Trap* trap = fakeTrap.get()) trap->SetTrapEnabled(false);
    if (MagneticsTrap* trap = magneticsTrap.get()) trap->SetTrapEnabled(false);
}

void IceHoleTrap::OnTriggerEnter(engine::Collider&) {
    if (wasTrapActivated) return;
    if (engine::GameObject* o = obstacle.get()) o->SetActive(true);
    ActivateTrap();
    if (engine::Animator* a = animator.get(); a && !shakeAnimationName.empty())
        a->Play(shakeAnimationName);
    wasTrapActivated = true;
}

void IceHoleTrap::ActivateTrap() {
    // Only the solid collider waits: the two traps below go on at once, half a second before the
    // ice gives way at the default delay.
    trapActivationTween = engine::Tween::DelayedCall(trapActivationDelay, [this] {
        if (engine::Collider* ice = trapCollider.get()) ice->SetEnabled(false);
    });
    trapActivationTween.SetLink(this);
    if (Trap* trap = fakeTrap.get()) trap->SetTrapEnabled(true);
    if (MagneticsTrap* trap = magneticsTrap.get()) trap->SetTrapEnabled(true);
}

void IceHoleTrap::OnDestroy() {
    // The delayed call captures this, so it must not outlive the component.
    trapActivationTween.Kill();
}

}  // namespace Brawnex::Traps
