#pragma once
// What the camera follows: a world position.

#include "engine/math/Vector3.h"

namespace Brawnex::Characters {

class ICameraTarget {
public:
    virtual ~ICameraTarget() = default;
    virtual engine::Vector3 CameraTargetPosition() const = 0;
};

}  // namespace Brawnex::Characters
