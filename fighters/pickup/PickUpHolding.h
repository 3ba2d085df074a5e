#pragma once
// What every fighter pick-up component does around a hold: the fighter turns
// slower and its fists are off while it holds something; letting go brings
// each fist back for a conscious fighter, the normal turning and the hand
// attack once both hands are free, and locks pick-up for a while (unscaled
// seconds). Main thread only.

#include <functional>

#include "engine/tween/Tween.h"

namespace Brawnex::Characters {

struct CharacterBaseParameters;
class FighterHandControl;
class ICharacterEntity;

/// Something was taken: the hand attack off and the take-up turning speed.
void BeginHolding(ICharacterEntity& fighter, const CharacterBaseParameters& parameters);

/// Lets go with `hand` when it holds anything; its fist comes back on when
/// `conscious`.
void ReleaseHand(FighterHandControl& hand, bool conscious);

/// When both hands are free: the default turning speed and the hand attack back.
void EndHoldingWhenFree(ICharacterEntity& fighter, const CharacterBaseParameters& parameters,
                        const FighterHandControl& leftHand, const FighterHandControl& rightHand);

/// Restarts `timer`, which calls `unlock` after the parameters'
/// blockGrabAfterFallTime (the caller has just locked pick-up).
void RestartPickUpLockTimer(const CharacterBaseParameters& parameters, engine::Tween& timer,
                            std::function<void()> unlock);

/// The fighter has a consciousness component that says conscious.
bool IsConscious(const ICharacterEntity* fighter);

}  // namespace Brawnex::Characters
