/*
 * Breaks a pane by measuring the speed of the body that enters the trigger and passing it on to
 * the shards as an explosion. Construct has to come before Start, which takes the clip from the
 * stored sounds.
 */
#include "world/props/WindowGlassBreakController.h"

#include "engine/core/GameObject.h"

namespace Brawnex::World {

void WindowGlassBreakController::Construct(
    engine::Optional<Audio::AudioLibrary::Library> library) {
    if (const auto* l = library.Get().get()) sounds_ = l->environmentsSoundsLibrary.shared();
}

void WindowGlassBreakController::Start() {
    if (engine::BoxCollider* trigger = triggerCollider.get()) trigger->SetEnabled(true);
    if (engine::AudioSource* source = audioSource.get(); source && sounds_)
        source->SetClip(sounds_->GlassBreak());
}

void WindowGlassBreakController::OnTriggerEnter(engine::Collider& other) {
    if (isCrashed) return;
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    const float s = body->velocity().sqrMagnitude();
    // Comparing squares avoids a square root. With a limit of 4, a body at 3 m/s gives 9, below
    // 16, and is ignored; exactly 4 m/s breaks the pane.
    if (s < minimalCrushVelocity * minimalCrushVelocity) return;

    isCrashed = true;
    if (engine::AudioSource* source = audioSource.get()) source->Play();
    const engine::Vector3 at = body->position();
    for (const auto& ref : glassColliders) {
        engine::Collider* shard = ref.get();
        if (!shard) continue;
        engine::GameObject* object = shard->gameObject();
        engine::Rigidbody* shardBody = object->GetComponent<engine::Rigidbody>();
        // A shard's own rigid body is reused; one is added only where there is none.
        if (!shardBody) shardBody = object->AddComponent<engine::Rigidbody>();
        // s is already squared: 5 m/s with a multiplier of 1 gives a force of 25.
        shardBody->AddExplosionForce(s * crushVelocityMultiplier, at, crushRadius);
    }
    if (engine::BoxCollider* trigger = triggerCollider.get()) trigger->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace Brawnex::World
