/*
 * Holds references to the two wheel transforms, offers them to a field visitor under fixed keys
 * and hands them out as raw pointers, null when unset.
 */
#pragma once
// The robot template's two wheels.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Brawnex::AI {

struct RobotTeacherWheelPartsData {
    engine::Ref<engine::Transform> rightWheel;
    engine::Ref<engine::Transform> leftWheel;

    engine::Transform* RightWheel() const { return rightWheel.get(); }
    engine::Transform* LeftWheel() const { return leftWheel.get(); }

    template <class V>
    void Fields(V& v) {
        v("rightWheel", rightWheel);
        v("leftWheel", leftWheel);
    }
};

}  // namespace Brawnex::AI
