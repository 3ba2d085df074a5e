#pragma once
// The fighter's limbs, one value per ragdoll body part. `BodyPart` only holds
// the enumeration.

#include <array>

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

    friend constexpr auto EnumEntries(Part) {
        using P = Part;
        using engine::EnumEntry;
        return std::array{
            EnumEntry{P::Root, "Root"},
            EnumEntry{P::Body, "Body"},
            EnumEntry{P::Head, "Head"},
            EnumEntry{P::LeftShoulder, "LeftShoulder"},
            EnumEntry{P::LeftUpperArm, "LeftUpperArm"},
            EnumEntry{P::LeftForearm, "LeftForearm"},
            EnumEntry{P::LeftHand, "LeftHand"},
            EnumEntry{P::RightShoulder, "RightShoulder"},
            EnumEntry{P::RightUpperArm, "RightUpperArm"},
            EnumEntry{P::RightForearm, "RightForearm"},
            EnumEntry{P::RightHand, "RightHand"},
            EnumEntry{P::RightUpperLeg, "RightUpperLeg"},
            EnumEntry{P::RightLowerLeg, "RightLowerLeg"},
            EnumEntry{P::RightFoot, "RightFoot"},
            EnumEntry{P::RightToe, "RightToe"},
            EnumEntry{P::LeftUpperLeg, "LeftUpperLeg"},
            EnumEntry{P::LeftLowerLeg, "LeftLowerLeg"},
            EnumEntry{P::LeftFoot, "LeftFoot"},
            EnumEntry{P::LeftToe, "LeftToe"},
            EnumEntry{P::Breast, "Breast"},
            EnumEntry{P::RightHandFingers, "RightHandFingers"},
            EnumEntry{P::LeftHandFingers, "LeftHandFingers"},
        };
    }
};

}  // namespace Brawnex::Characters
