#pragma once
// LaserBeamControl: the laser station's beam, a line from this object to
// endPosition with particles at both ends. Its owner shows, hides and aims it;
// while shown the line follows both ends every frame. Main thread.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

namespace Brawnex::Traps {

class LaserBeamControl final : public engine::MonoBehaviour {
public:
    static constexpr int START_POSITION_INDEX = 0;
    static constexpr int END_POSITION_INDEX = 1;

    /// On: both particle ends play and the line shows; off: they stop and it hides.
    void SetActiveLaserBeam(bool active);
    /// Moves endPosition and the end particles to `point`.
    void SetLaserBeamEndPosition(const engine::Vector3& point);
    /// The end particles' position (the beam's own without them).
    engine::Vector3 GetLaserBeamPosition() const;
    engine::Transform* EndLaserPosition() const { return endPosition.get(); }
    bool IsActive() const { return isActive; }

    void Update() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("laserBeamStart", laserBeamStart);
        v("laserBeamEnd", laserBeamEnd);
        v("laserBeam", laserBeam);
        v("endPosition", endPosition);
        v("isActive", isActive);
    }

    engine::Ref<engine::ParticleSystem> laserBeamStart;
    engine::Ref<engine::ParticleSystem> laserBeamEnd;
    engine::Ref<engine::LineRenderer> laserBeam;
    engine::Ref<engine::Transform> endPosition;
    bool isActive = false;
};

}  // namespace Brawnex::Traps
