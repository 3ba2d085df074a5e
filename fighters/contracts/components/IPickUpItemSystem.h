#pragma once
// A hand's holding point (or a hazard's jaws): what an item is attached to
// when it is picked up. Not a component.

#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"

namespace Brawnex::Characters {

class IPickUpItemSystem {
public:
    virtual ~IPickUpItemSystem() = default;
    virtual bool IsFree() const = 0;
    virtual engine::ConfigurableJoint* PointJoint() const = 0;
    virtual engine::Transform* PointTransform() const = 0;
};

}  // namespace Brawnex::Characters
