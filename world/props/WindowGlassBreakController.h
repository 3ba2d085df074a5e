#pragma once
// WindowGlassBreakController: a window pane that shatters, once, when a body
// enters its trigger faster than minimalCrushVelocity: the glass sound plays
// and every shard gets a rigid body thrown out by an explosion whose strength
// grows with the square of the impact speed. Then the trigger and this
// component switch off. Main thread.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "world/contracts/audio/AudioLibrary.h"

namespace Brawnex::World {

class WindowGlassBreakController final : public engine::MonoBehaviour {
public:
    /// Inject method: the sound libraries (optional; without them the glass breaks silently).
    void Construct(engine::Optional<Audio::AudioLibrary::Library> library);
    static constexpr auto InjectMethods = std::tuple{&WindowGlassBreakController::Construct};

    /// Trigger on; the audio source takes the glass-break clip.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool IsCrashed() const { return isCrashed; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("glassRigidbody", glassRigidbody);
        v("triggerCollider", triggerCollider);
        v("glassColliders", glassColliders);
        v("minimalCrushVelocity", minimalCrushVelocity);
        v("crushVelocityMultiplier", crushVelocityMultiplier);
        v("crushRadius", crushRadius);
        v("audioSource", audioSource);
    }

    /// Kept for the scene files; not used.
    engine::Ref<engine::Rigidbody> glassRigidbody;
    engine::Ref<engine::BoxCollider> triggerCollider;
    std::vector<engine::Ref<engine::Collider>> glassColliders;
    /// Slowest impact that breaks the pane (m/s).
    float minimalCrushVelocity = 4.0f;
    /// Explosion strength per (m/s)^2 of impact.
    float crushVelocityMultiplier = 1.0f;
    /// Explosion radius (m).
    float crushRadius = 2.0f;
    engine::Ref<engine::AudioSource> audioSource;

private:
    std::shared_ptr<Audio::EnvironmentsSoundsLibrary> sounds_;
    bool isCrashed = false;
};

}  // namespace Brawnex::World
