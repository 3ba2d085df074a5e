#pragma once
// IceHoleTrap: ice that breaks open the first time anything touches its
// trigger. From then on its fake kill trap (a throw target for the AI) and its
// magnetic trap are on, pulling everything in the volume toward the hole; the
// solid ice drops away after trapActivationDelay. Later touches do nothing.
// Main thread.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "world/traps/MagneticsTrap.h"
#include "world/traps/Trap.h"

namespace Brawnex::Traps {

class IceHoleTrap final : public engine::MonoBehaviour {
public:
    /// Obstacle off, fake trap and magnetic trap off.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    bool WasTrapActivated() const { return wasTrapActivated; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("trapCollider", trapCollider);
        v("trapActivationDelay", trapActivationDelay);
        v("obstacle", obstacle);
        v("fakeTrap", fakeTrap);
        v("magneticsTrap", magneticsTrap);
        v("animator", animator);
        v("shakeAnimationName", shakeAnimationName);
    }

    /// The closed ice's solid collider.
    engine::Ref<engine::Collider> trapCollider;
    /// Seconds from the first touch until the ice gives way.
    float trapActivationDelay = 0.5f;
    /// Keeps walkers off the open hole (a scene object switched on with it).
    engine::Ref<engine::GameObject> obstacle;
    engine::Ref<Trap> fakeTrap;
    engine::Ref<MagneticsTrap> magneticsTrap;
    engine::Ref<engine::Animator> animator;
    std::string shakeAnimationName;

private:
    void ActivateTrap();

    engine::Tween trapActivationTween;
    bool wasTrapActivated = false;
};

}  // namespace Brawnex::Traps
