#pragma once
// The ragdoll's body modes: how stiff each limb's joint drive is, how it
// follows the animation, how freely its joints turn, its mass and drag.
// CharacterBodyPartsControl applies a mode to every body and hand part; the
// fighter's components switch it as the fighter's situation changes.


#include "engine/reflect/EnumNames.h"

namespace Brawnex::Characters {

enum class BodyMode : int {
    None = 0,
    Idle = 1,
    Death = 2,
    Fight = 3,
    PickUpItem = 4,
    Walk = 5,
    PickedUpBySomeoneBody = 6,
    PickUpOtherCharacterByTailAutoRotation = 7,
    PickUpOtherCharacterByBody = 8,
    PickedUpBySomeoneTail = 9,
    PickUpOtherCharacterByTail = 10,
    PickUpItemAutoFight = 11,
    CompleteBattle = 12,
};

}  // namespace Brawnex::Characters
