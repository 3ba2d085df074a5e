/*
 * Tosses fighters with two timers per fighter, both started on entry: one launches the flight, the
 * other ends it. Each map of timers also serves as a guard against arming the same fighter twice.
 */
#include "world/traps/TossTrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "fighters/CharacterControl.h"
#include "fighters/contracts/components/ICharacterPickableComponent.h"
#include "fighters/contracts/components/ICharacterTossComponent.h"

namespace Brawnex::Traps {

using Characters::CharacterControl;

void TossTrap::Start() {
    if (targetPointsTransforms.empty())
        engine::Debug::LogError("TossTrap \"" + gameObject()->name() +
                                "\": no landing points are set; it tosses nobody");
}

void TossTrap::OnDestroy() {
    flyDelayedTweens.Clear();
    unsleepDelayedTweens.Clear();
    Trap::OnDestroy();
}

void TossTrap::OnCharacterTrapIn(CharacterControl& character) {
    // The entry outlives the toss and goes only on exit, so a fighter still on the pad is not
    // tossed again.
    if (flyDelayedTweens.Contains(character)) return;
    // The fighter may be destroyed during the delay, so the timers hold a Ref and test it when
    // they fire.
    engine::Ref<CharacterControl> fighter(&character);
    flyDelayedTweens.Add(character, engine::Tween::DelayedCall(delayBeforeToss, [this, fighter] {
                             if (CharacterControl* c = fighter.get()) Toss(*c);
                         }).SetLink(this));
    if (auto* pickable = character.CharacterPickableComponent(); pickable && pickable->IsTaken())
        pickable->SetTakenCharacterCommandDrop();
    // With a toss delay of 0.5 and an unsleepDelay of 2, the flight gets 1.5 s. Re-entering at 1 s
    // keeps the first stop, still due at 2 s.
    if (unsleepDelay > 0.0f && !unsleepDelayedTweens.Contains(character))
        unsleepDelayedTweens.Add(character,
                                 engine::Tween::DelayedCall(unsleepDelay, [this, fighter] {
                                     if (CharacterControl* c = fighter.get()) StopToss(*c);
                                 }).SetLink(this));
}

void TossTrap::OnCharacterTrapOut(CharacterControl& character) {
    flyDelayedTweens.Remove(character);
}

void TossTrap::Toss(CharacterControl& character) {
    // A pad without landing points was reported at start.
    if (targetPointsTransforms.empty()) return;
    // The upper bound is exclusive: three points give 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(targetPointsTransforms.size()));
    engine::Transform* target = targetPointsTransforms[index].get();
    // A missing point is not redrawn; this entry passes without toss or sound.
    if (!target) return;
    if (auto* toss = character.CharacterTossComponent()) toss->Fly(target->position(), tossForce);
    if (auto* sounds = TrapSoundController()) sounds->PlayTossJumpSound();
}

void TossTrap::StopToss(CharacterControl& character) {
    if (auto* toss = character.CharacterTossComponent()) toss->StopFly();
    // Frees the fighter's slot, so that a later entry can arm a new stop.
    unsleepDelayedTweens.Remove(character);
}

}  // namespace Brawnex::Traps
