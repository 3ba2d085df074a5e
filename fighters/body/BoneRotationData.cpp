/*
 * Copies a mode's stored angular limits into a joint, overwriting limit, bounciness and contact
 * distance together for each of the four.
 */
#include "fighters/body/BoneRotationData.h"

#include "engine/physics/ConfigurableJoint.h"

namespace Brawnex::Characters {

void BoneRotationData::SetLimits(engine::ConfigurableJoint& joint) const {
    joint.SetLowAngularXLimit(lowAngularXLimit.ToLimit());
    joint.SetHighAngularXLimit(highAngularXLimit.ToLimit());
    joint.SetAngularZLimit(angularZLimit.ToLimit());
    joint.SetAngularYLimit(angularYLimit.ToLimit());
}

}  // namespace Brawnex::Characters
