#pragma once
// FanController: an arena fan. Its blades spin and it drives a magnetic trap
// that draws fighters in toward a kill trap. This plain fan runs at full speed
// from the start step with its kill trap on; the switchable fans replace the
// start step with a timed suction and blow cycle. Main thread.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "world/traps/KillTrap.h"
#include "world/traps/MagneticsTrap.h"

namespace Brawnex::Traps {

class FanController : public engine::MonoBehaviour {
public:
    /// Kill trap on, blades at full speed, the magnetic volume on, InitializeFan.
    void Start() override;
    /// Spins the blades by bladesRotationAxes x the current speed (degrees per second).
    void Update() override;
    /// Nothing in the plain fan.
    virtual void InitializeFan() {}

    float FanBladesCurrentRotationSpeed() const { return fanBladesCurrentRotationSpeed; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("killTrap", killTrap);
        v("magneticsTrap", magneticsTrap);
        v("fanBladesTransforms", fanBladesTransforms);
        v("bladesRotationAxes", bladesRotationAxes);
        v("fanBladesRotationSpeed", fanBladesRotationSpeed);
    }

    engine::Ref<KillTrap> killTrap;
    engine::Ref<MagneticsTrap> magneticsTrap;
    std::vector<engine::Ref<engine::Transform>> fanBladesTransforms;
    /// Degrees per second per unit of speed, about each blade's own axes.
    engine::Vector3 bladesRotationAxes{0.0f, 0.0f, 360.0f};
    float fanBladesRotationSpeed = 1.0f;
    float fanBladesCurrentRotationSpeed = 0.0f;

protected:
    /// Switches the magnetic trap's volume on.
    void EnableMagneticCollider();
};

}  // namespace Brawnex::Traps
