/*
 * Switches a fighter between free and holding behaviour. BeginHolding turns hand attacks off and
 * changes the turning speed; ReleaseHand works on one hand at a time, and EndHoldingWhenFree
 * undoes BeginHolding, so it belongs after the hands have been released.
 */
#include "fighters/pickup/PickUpHolding.h"

#include <utility>

#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "fighters/hands/FighterHandControl.h"
#include "fighters/parameters/CharacterBaseParameters.h"

namespace Brawnex::Characters {

void BeginHolding(ICharacterEntity& fighter, const CharacterBaseParameters& parameters) {
    if (ICharacterAttackComponent* attack = fighter.CharacterAttackComponent())
        attack->DisableHandAttack();
    if (ICharacterMotionComponent* motion = fighter.CharacterMotionComponent())
        motion->SetRotationSpeedMultiplier(parameters.TakeUpRotationSpeedMultiplier());
}

void ReleaseHand(FighterHandControl& hand, bool conscious) {
    // Without this return, a hand that held nothing would still have its damage dealer activated.
    if (hand.IsFree()) return;
    hand.TryDropItem();
    if (conscious) hand.ActivateHandDamageDealer();
}

void EndHoldingWhenFree(ICharacterEntity& fighter, const CharacterBaseParameters& parameters,
                        const FighterHandControl& leftHand, const FighterHandControl& rightHand) {
    // For a victim held in both hands, releasing only the first changes nothing here; the call
    // after the second release restores turning and attack.
    if (!leftHand.IsFree() || !rightHand.IsFree()) return;
    if (ICharacterMotionComponent* motion = fighter.CharacterMotionComponent())
        motion->SetRotationSpeedMultiplier(parameters.DefaultRotationSpeedMultiplier());
    if (ICharacterAttackComponent* attack = fighter.CharacterAttackComponent())
        attack->EnableHandAttack();
}

void RestartPickUpLockTimer(const CharacterBaseParameters& parameters, engine::Tween& timer,
                            std::function<void()> unlock) {
    // A pending unlock must not end a newer lock early: with a 2 s lock restarted after 1.5 s, the
    // old timer would unlock at 2 s instead of 3.5 s.
    timer.Kill();
    timer = engine::Tween::DelayedCall(parameters.BlockGrabAfterFallTime(), std::move(unlock));
}

bool IsConscious(const ICharacterEntity* fighter) {
    const ICharacterConsciousEffectComponent* conscious =
        fighter ? fighter->CharacterConsciousEffectComponent() : nullptr;
    return conscious && conscious->IsConscious();
}

}  // namespace Brawnex::Characters
