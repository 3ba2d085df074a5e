/*
 * Restarts a scale shake each time a fighter's main body enters.
 */
#include "world/props/SprintScalerController.h"

#include "engine/tween/Tweens.h"
#include "fighters/CharacterMainBoneElement.h"

namespace Brawnex::World {

void SprintScalerController::Start() {
    if (const engine::Transform* spring = springObject.get()) baseScale = spring->localScale();
}

void SprintScalerController::OnTriggerEnter(engine::Collider& other) {
    if (!Characters::CharacterMainBoneElement::MainBodyCharacter(other)) return;
    engine::Transform* spring = springObject.get();
    if (!spring) return;
    // A shake cut short can leave the spring distorted; restoring the base scale before the next
    // one keeps that from building up.
    tween.Kill();
    spring->SetLocalScale(baseScale);
    tween = engine::Tweens::DOShakeScale(spring, duration, scaleStrenght, vibrato, randomness,
                                         fadeOut);
}

}  // namespace Brawnex::World
