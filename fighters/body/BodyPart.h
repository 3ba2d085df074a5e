#pragma once
// The fighter's limbs, one value per ragdoll body part. `BodyPart` only holds
// the enumeration.


#include "engine/reflect/EnumNames.h"

namespace Brawnex::Characters {

struct BodyPart {
    enum class Part : int {
        Root = 0,
        Body = 1,
        Head = 2,
        LeftShoulder = 3,
        LeftUpperArm = 4,
        LeftForearm = 5,
        LeftHand = 6,
        RightShoulder = 7,
        RightUpperArm = 8,
        RightForearm = 9,
        RightHand = 10,
        RightUpperLeg = 11,
        RightLowerLeg = 12,
        RightFoot = 13,
        RightToe = 14,
        LeftUpperLeg = 15,
        LeftLowerLeg = 16,
        LeftFoot = 17,
        LeftToe = 18,
        Breast = 19,
        RightHandFingers = 20,
        LeftHandFingers = 21,
    };

};

}  // namespace Brawnex::Characters
