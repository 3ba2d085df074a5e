#pragma once
// TeleportMechanismController: a teleport pad that rests after each use. A
// teleport switches its trap and vortex off, shows the teleport effect at the
// destination (when the effects service has a free one) and switches them
// back on teleportDisableTime seconds later, ignoring the time scale.
// Disabling the object re-enables the pad at once. Main thread only.

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "world/contracts/effects/IVisualEffectService.h"
#include "world/traps/TeleportTrap.h"

namespace Brawnex::World {

class TeleportMechanismController final : public engine::MonoBehaviour {
public:
    /// Inject method: the effects service (optional; without it no effect shows).
    void Construct(engine::Optional<IVisualEffectService> service);

    /// Listens to the pad's teleports and switches it on.
    void Start() override;
    /// Completes a pending re-enable at once.
    void OnDisable() override;
    /// Stops listening; a pending re-enable is dropped.
    void OnDestroy() override;

    void OnEnableTeleport();
    void OnDisableTeleport(engine::Transform& destination);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("teleportTrap", teleportTrap);
        v("vortexParticleEffect", vortexParticleEffect);
        v("teleportDisableTime", teleportDisableTime);
    }

    engine::Ref<Traps::TeleportTrap> teleportTrap;
    engine::Ref<engine::ParticleSystem> vortexParticleEffect;
    /// Seconds the pad rests after a teleport.
    float teleportDisableTime = 3.0f;

private:
    std::shared_ptr<IVisualEffectService> visualEffectService;
    engine::Tween activateTeleportTween;
    engine::EventHandle subscription_{};
    bool subscribed_ = false;
};

}  // namespace Brawnex::World
