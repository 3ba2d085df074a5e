/*
 * Switches a fighter between conscious and knocked out around one flag, isConscious.
 * SetUnconscious clears it, takes control through SetUncontrollable and starts a tween on
 * consciousTimeProgress; the tween's completion calls SetConscious, which sets the flag again and
 * returns control through SetControllable. The two control methods also work alone, without
 * touching the flag or health. A second tween delays the final unblocking, and the wake-up lock
 * holds back only the first.
 */
#include "fighters/conscious/CharacterConsciousEffectComponent.h"

#include "engine/tween/Ease.h"
#include "fighters/contracts/components/ICharacterBaseLogicComponent.h"
#include "fighters/contracts/components/ICharacterEffectsComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/contracts/components/ICharacterPickableComponent.h"
#include "fighters/contracts/components/ICharacterSoundComponent.h"
#include "fighters/feedback/FighterCharacterEffectType.h"
#include "fighters/feedback/FighterCharacterSoundType.h"
#include "fighters/pickup/CharacterPickUpAutoRotationComponent.h"
#include "fighters/pickup/PickUpCandidateSelection.h"

namespace Brawnex::Characters {

// The pickup and body data are kept as references into their holders, so they must outlive this
// component, while the three tuning values are copied once and do not follow later parameter
// changes.
CharacterConsciousEffectComponent::CharacterConsciousEffectComponent(
    ICharacterEntity& characterEntity, ICharacterAnimationComponent<>& characterAnimationComponent,
    ICharacterAttackComponent& characterAttackComponent,
    const CharacterBaseParameters& baseParameters,
    IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
    IDataHoldable<CharacterPickupData>& characterPickupDataHoldable)
    : characterEntity(characterEntity),
      characterAnimationComponent(characterAnimationComponent),
      characterAttackComponent(characterAttackComponent),
      pickupData(characterPickupDataHoldable.Data()),
      bodyData(characterBodyDataHoldable.Data()),
      wakeUpTimeMultiplier(baseParameters.WakeUpTimeMultiplier()),
      wakeUpGrabTimeMultiplier(baseParameters.WakeUpGrabTimeMultiplier()),
      consciousTime(baseParameters.WakeUpTime()) {}

// Both tweens' callbacks capture this, so neither may outlive the component.
CharacterConsciousEffectComponent::~CharacterConsciousEffectComponent() {
    wakeUpTimerTween.Kill();
    consciousEffectPostTimerTween.Kill();
}

void CharacterConsciousEffectComponent::Initialize() {
    CharacterTailsController* tails = pickupData.TailsController();
    if (!tails) return;
    // Casting a null component gives null, so a fighter without a pick-up component counts as not
    // swinging and shows its tails.
    const bool swingsVictims = dynamic_cast<CharacterPickUpAutoRotationComponent*>(
                                   characterEntity.CharacterPickUpComponent()) != nullptr;
    tails->SetTailsVisualizeStatus(!swingsVictims);
}

void CharacterConsciousEffectComponent::DeInitialize() {
    wakeUpTimerTween.Kill();
    wakeUpTimerTween = nullptr;
    consciousEffectPostTimerTween.Kill();
    consciousEffectPostTimerTween = nullptr;
}

float CharacterConsciousEffectComponent::ConsciousTimeProgress() const {
    // The stored progress is not moved to 1 by an early wake-up: woken at 0.4 it stays 0.4 until
    // the next knock-out, so the flag decides first.
    return IsConscious() ? 1.0f : consciousTimeProgress.load(std::memory_order_relaxed);
}

// A missing live component counts as dead, so such a fighter can neither be knocked out nor wake
// up.
bool CharacterConsciousEffectComponent::IsAlive() const {
    const ICharacterLiveComponent* live = characterEntity.CharacterLiveComponent();
    return live && live->IsAlive();
}

float CharacterConsciousEffectComponent::wakeUpMultiplier() const {
    const ICharacterPickableComponent* pickable = characterEntity.CharacterPickableComponent();
    return pickable && pickable->IsTaken() ? wakeUpGrabTimeMultiplier : wakeUpTimeMultiplier;
}

void CharacterConsciousEffectComponent::SetConsciousEffect(bool isActive) {
    using Effects = ICharacterEffectsComponent<FighterCharacterEffectType>;
    // The entity returns the non-generic interface; the cast finds the form typed for these
    // effects, and a null or differently typed component shows nothing.
    if (auto* effects = dynamic_cast<Effects*>(characterEntity.CharacterEffectsComponent()))
        effects->SetEffectStatus(FighterCharacterEffectType::Conscious, nullptr, isActive);
}

// ---- knock-out and wake-up ------------------------------------------------------------

void CharacterConsciousEffectComponent::SetUnconscious() {
    // A repeated knock-out is ignored, so it cannot restart the wake-up that is already running.
    if (!IsConscious() || !IsAlive()) return;
    // First, so the health set to 0 below cannot knock out again.
    isConscious = false;
    if (CharacterTailsController* tails = pickupData.TailsController())
        tails->SetVisiblePhysicsTail();
    if (ICharacterLiveComponent* live = characterEntity.CharacterLiveComponent())
        live->SetHealth(0);
    SetUncontrollable();
    SetConsciousEffect(true);
    using Sounds = ICharacterSoundComponent<FighterCharacterSoundType>;
    if (auto* sounds = dynamic_cast<Sounds*>(characterEntity.CharacterSoundComponent()))
        sounds->PlaySound(FighterCharacterSoundType::Unconscious);
    if (ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
        pickUp && pickUp->HasActiveItem())
        pickUp->DropCurrentItem(false);
    // Reset before the tween is made, since the tween takes its start value from this field.
    consciousTimeProgress = 0;
    wakeUpTimerTween = PlayWakeUpTween();
    // Raised last, so listeners find the flag cleared, control taken and the wake-up tween in
    // place.
    onPlayerUnconscious.Invoke(characterEntity);
}

engine::Tween CharacterConsciousEffectComponent::PlayWakeUpTween() {
    // An older tween left alive would write the same progress alongside the new one.
    wakeUpTimerTween.Kill();
    engine::Tween tween = engine::Tween::To([this] { return consciousTimeProgress.load(); },
                                            [this](float value) { consciousTimeProgress = value; },
                                            1.0f, consciousTime)
                              .SetEase(engine::Ease::Linear)
                              // The speed is set before the first step too, so a fighter carried
                              // from the start wakes at the carried speed throughout.
                              .SetTimeScale(wakeUpMultiplier());
    // The handle is the tween's own; the callbacks read it through this.
    wakeUpTimerTween = tween;
    tween
        .OnUpdate([this] {
            // Reading the multiplier on every update lets a pick-up or drop change the speed
            // midway. With a time of 6 s, free speed 1 and carried speed 0.5, 3 s lying free reach
            // 0.5 and the other half takes 6 s carried, 9 s in all.
            wakeUpTimerTween.SetTimeScale(wakeUpMultiplier());
            OnUpdateConsciousTime(consciousTimeProgress.load());
        })
        .OnComplete([this] { SetConscious(false); });
    // A knock-out inside the gas starts frozen: it must not complete and be
    // refused while locked, leaving nothing to resume.
    if (isWakeUpLocked) tween.Pause();
    return tween;
}

void CharacterConsciousEffectComponent::OnUpdateConsciousTime(float time) {
    onPlayerUnconsciousTimeUpdate.Invoke(characterEntity, time);
}

void CharacterConsciousEffectComponent::SetConscious(bool immediately) {
    if (!IsAlive()) return;
    // An immediate wake-up passes the lock but does not clear it, so a later knock-out still
    // starts paused until UnlockWakeUp.
    if (!immediately && isWakeUpLocked) return;
    // Must be set before SetControllable below, which returns at once for an unconscious fighter.
    isConscious = true;
    // After an early wake-up, a tween still running would complete later and wake the fighter a
    // second time.
    if (wakeUpTimerTween.IsActive()) {
        wakeUpTimerTween.Kill();
        wakeUpTimerTween = nullptr;
    }
    if (ICharacterLiveComponent* live = characterEntity.CharacterLiveComponent())
        live->SetHealth(live->HealthMax());
    SetConsciousEffect(false);
    if (CharacterTailsController* tails = pickupData.TailsController())
        tails->SetVisibleDecorationTail();
    if (ICharacterPickableComponent* pickable = characterEntity.CharacterPickableComponent())
        pickable->SetTakenCharacterCommandDrop();
    SetControllable();
    // Listeners see a conscious fighter with refilled health, but its base logic normally stays
    // blocked until the delayed call in SetControllable fires.
    onPlayerConscious.Invoke(characterEntity);
}

// ---- control -------------------------------------------------------------------------

void CharacterConsciousEffectComponent::SetUncontrollable() {
    // A return of control still pending would hand control back mid-flight
    // or to a fighter knocked out again.
    consciousEffectPostTimerTween.Kill();
    consciousEffectPostTimerTween = nullptr;
    if (ICharacterBaseLogicComponent* logic = characterEntity.CharacterBaseLogicComponent())
        logic->SetIsControlBlocked(true);
    characterAnimationComponent.SetAnimatorActive(false);
    if (ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
        pickUp && pickUp->HasActiveItem())
        pickUp->DropCurrentItem(false);
    characterAttackComponent.DisableHandAttack();
    if (CharacterBodyPartsControl* body = bodyData.BodyPartsControl())
        body->SetBodyMode(BodyMode::Death, false);
}

void CharacterConsciousEffectComponent::SetControllable() {
    // Control returned after a toss flight must not stand up a fighter who is knocked out;
    // SetConscious calls this again on waking.
    if (!IsConscious()) return;
    characterAnimationComponent.SetAnimatorActive(true);
    characterAttackComponent.StopAttack();
    if (ICharacterPickableComponent* pickable = characterEntity.CharacterPickableComponent())
        pickable->Reset();
    CharacterBodyPartsControl* body = bodyData.BodyPartsControl();
    ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
    // Hands that still hold something keep their carrying pose with the fists off. An active item
    // whose pointer is null is treated as an ordinary item, not as a fighter.
    if (pickUp && pickUp->HasActiveItem()) {
        characterAttackComponent.DisableHandAttack();
        const IPickableItemController* held = pickUp->PickedItem();
        if (body)
            body->SetBodyMode(held && IsFighterItem(*held) ? BodyMode::PickUpOtherCharacterByBody
                                                           : BodyMode::PickUpItem);
    } else {
        characterAttackComponent.EnableHandAttack();
        if (body) body->SetBodyMode(BodyMode::Idle, true);
    }
    // Each call restarts the wait: calls at 0 s and 0.3 s unblock control once, at 0.8 s.
    consciousEffectPostTimerTween.Kill();
    // The base logic is looked up when the delay ends, so a component swapped in meanwhile is the
    // one unblocked.
    consciousEffectPostTimerTween = engine::Tween::DelayedCall(BLOCKING_CONTROL_TIME, [this] {
        if (ICharacterBaseLogicComponent* logic = characterEntity.CharacterBaseLogicComponent())
            logic->SetIsControlBlocked(false);
    });
}

// The flag is needed besides the pause: it also refuses SetConscious(false) and makes a knock-out
// that happens during the lock start frozen.
void CharacterConsciousEffectComponent::LockWakeUp() {
    isWakeUpLocked = true;
    wakeUpTimerTween.Pause();
}

void CharacterConsciousEffectComponent::UnlockWakeUp() {
    // Cleared before the tween resumes, because its completion calls SetConscious(false), which a
    // set lock would refuse.
    isWakeUpLocked = false;
    wakeUpTimerTween.Play();
}

}  // namespace Brawnex::Characters
