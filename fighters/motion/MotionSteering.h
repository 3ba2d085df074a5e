#pragma once
// The turning steps the fighters' motion variants share: which way the
// fighter should face (the requested direction, else its current facing,
// overridden by a conscious attack target close enough) and easing the hip
// joint's target rotation towards a facing angle.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Fwd.h"
#include "fighters/contracts/Fwd.h"

namespace Brawnex::Characters {

class MotionSteering {
public:
    /// The (x, z) facing for `direction`: the direction's own, or the main
    /// rigid body's forward when it has no length. When the fighter holds
    /// nothing and its attack target is conscious and strictly nearer than
    /// `lookupDistance` (hips to hips), the way to the target instead.
    static engine::Vector2 FacingVector(const ICharacterEntity& fighter,
                                        const engine::Vector3& direction, float lookupDistance);
    /// atan2 of the facing, in degrees (0 along +x, 90 along +z).
    static float FacingAngle(const engine::Vector2& facing);
    /// Moves the joint's target rotation by `progress` (clamped to [0, 1])
    /// towards the rotation that holds the body facing `angle`: (angle + 270)
    /// degrees about the vertical. Nothing without a joint.
    static void SteerHipJoint(engine::ConfigurableJoint* hipJoint, float angle, float progress);
};

}  // namespace Brawnex::Characters
