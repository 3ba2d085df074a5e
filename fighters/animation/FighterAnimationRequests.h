#pragma once
// FighterAnimationRequests: how the base logic, the motion and the attack ask
// the fighter's current animation component (read from the entity at each
// call, so a swap shows at once) to play an action or set a value:
//   - the normal animation takes them through its generic interface;
//   - the giant's, which has only the plain interface, gets walking (Move),
//     punching (Punch) and holding (PickUp) and the Move and Rotate values
//     through its own setters; what it has no parameter for is dropped;
//   - any other plain animation (the tutorial bots', driven by their own
//     logic) and a missing one are not asked.

#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/contracts/ICharacterEntity.h"

namespace Brawnex::Characters {

struct FighterAnimationRequests {
    static void PlayAnimation(const ICharacterEntity& fighter,
                              FighterCharacterAnimationType::Action animationType, bool isActive);
    static void SetAnimationValue(const ICharacterEntity& fighter,
                                  FighterCharacterAnimationType::Value animationType, float value);
};

}  // namespace Brawnex::Characters
