/*
 * Turns the pointer each frame from the current pin's distance to the interact point. A pin within
 * reach sets the angle directly through the curve, and once per pin triggers the sound and
 * particles; otherwise the angle eases back to zero.
 */
#include "ui/screens/roulette/RouletteArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Brawnex::UI {

void RouletteArrow::Construct(UiSoundManager& soundManager) {
    uiSoundManager = &soundManager;
}

void RouletteArrow::Update() {
    engine::Transform* pin = currentPin.get();
    engine::Transform* point = interactPoint.get();
    if (!pin || !point) return;

    float z = transform()->eulerAngles().z;
    const float d = pin->position().x - point->position().x;
    // The distance is signed, so a pin that has passed the point no longer pushes. With the
    // default fields, d = 0.25 gives 35 * 0.75 = 26.25 degrees, inside the 25 to 35 tick range.
    if (d >= 0.0f && d < interactDistance) {
        z = angularLimit * rotationCurve.Evaluate(1.0f - d / interactDistance);
        const float swing = std::fabs(z);
        if (swing >= minRotationForInteractAction && swing <= maxRotationForInteractAction &&
            lastInteractedPin.get() != pin) {
            if (uiSoundManager) uiSoundManager->PlaySound(arrowSoundType, false);
            if (engine::ParticleSystem* particles = interactParticleSystem.get()) {
                particles->Stop(true);
                particles->Play(true);
            }
            // Remembered so that the later frames of the same swing stay silent; this pin can tick
            // again only after another has.
            lastInteractedPin = pin;
        }
    } else {
        // At speed 10 a 0.02 s frame covers 0.2 of the way; a 0.5 s frame would give 5, and the
        // clamp stops it overshooting rest.
        const float t = std::clamp(idleBackSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
        // DeltaAngle takes the short way round: from 350 degrees it is +10, not -350.
        z += engine::Mathf::DeltaAngle(z, 0.0f) * t;
    }
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, z));
}

}  // namespace Brawnex::UI
