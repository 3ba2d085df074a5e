/*
 * Turns hits, hazards and frame ticks into changes of one health value and the isAlive flag. A
 * blow that empties health knocks the fighter out and notes its dealer in killerCharacter;
 * TriggerDeath settles that credit and ends the body, and TriggerAlive clears it and restores the
 * fighter. After construction, health is written only through Clamp, and onHealthChanged follows
 * each write. Initialize has to come first, because isAlive starts false and hits are refused
 * until then. Sibling components are looked up on the entity at each use and skipped when null.
 */
#include "fighters/live/CharacterLiveComponent.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/HoldsWeapon.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterEffectsComponent.h"
#include "fighters/contracts/components/ICharacterPickableComponent.h"
#include "fighters/contracts/components/ICharacterSoundComponent.h"
#include "fighters/contracts/components/ICharacterSpawnComponent.h"
#include "fighters/contracts/components/ICharacterStatisticComponent.h"
#include "fighters/contracts/components/ICharacterVibrationComponent.h"
#include "library/extensions/Extensions.h"
#include "services/battle/IBattleContext.h"

namespace Brawnex::Characters {

namespace {

// A fighter without the conscious component counts as unconscious here, so it takes no hits and
// does not regenerate.
bool IsConscious(const ICharacterEntity& fighter) {
    const ICharacterConsciousEffectComponent* conscious =
        fighter.CharacterConsciousEffectComponent();
    return conscious && conscious->IsConscious();
}

// Null when the fighter has no rigidbody; RestBelowKillDepth tests for that, the effect calls pass
// it on as the point.
engine::Transform* MainTransform(const ICharacterEntity& fighter) {
    engine::Rigidbody* body = fighter.CharacterRigidbody();
    return body ? body->transform() : nullptr;
}

}  // namespace

// The three data records are kept as references into their holders, so later changes there are
// seen here and the holders must outlive this component. Maximum health and the regeneration
// tuning are instead read once, now.
CharacterLiveComponent::CharacterLiveComponent(
    ICharacterEntity& characterEntity, IBattleService& battleService,
    engine::TickableManager& tickableManager,
    ICharacterCalculatableParamsComponent& calculatableParamsComponent,
    const CharacterBaseParameters& baseParameters,
    IDataHoldable<CharacterVisualData>& visualDataHoldable,
    IDataHoldable<CharacterPickupData>& pickupDataHoldable,
    IDataHoldable<CharacterBodyData>& bodyDataHoldable,
    engine::Optional<TextMessages> textMessageIndicatorController)
    : characterEntity(characterEntity),
      battleService(battleService),
      tickableManager(tickableManager),
      baseParameters(baseParameters),
      visualData(visualDataHoldable.Data()),
      pickupData(pickupDataHoldable.Data()),
      bodyData(bodyDataHoldable.Data()),
      // The first hit is never within the interval of an earlier one.
      damageReceiveIntervalTime(-std::numeric_limits<float>::infinity()),
      healthMax(calculatableParamsComponent.Health()),
      healthRegenerationFactor(baseParameters.DefaultHealthGeneration()),
      healthRegenerationStepTimeMax(baseParameters.DefaultHealthGenerationTimeStep()),
      healthRegenarationLockTimeMax(baseParameters.DefaultBlockHealthGenerationTime()),
      textMessageIndicatorController(std::move(textMessageIndicatorController)) {
    health = std::max(healthMax, 0.0f);
}

// The pending call captures this, so it must not outlive the component. Leaving the tick registry
// is not done here but in DeInitialize.
CharacterLiveComponent::~CharacterLiveComponent() {
    delayedDeathEffectTween.Kill();
}

// The lower bound is applied last, so the result is never negative even if healthMax is. With a
// maximum of 100, 120 gives 100 and -20 gives 0.
float CharacterLiveComponent::Clamp(float value) const {
    return std::max(0.0f, std::min(value, healthMax));
}

// A lowered maximum cannot be raised again: from 100, a call with 60 gives 60, and a later call
// with 80 still gives 60.
void CharacterLiveComponent::SetHealthMax(float value) {
    healthMax = std::max(0.0f, std::min(value, healthMax));
}

// The entity exposes a general effects interface; the cast finds the one that takes fighter effect
// types. With no component, or one of another kind, the request is dropped silently.
void CharacterLiveComponent::SetEffect(FighterCharacterEffectType type, engine::Transform* point,
                                       bool isActive) {
    using Effects = ICharacterEffectsComponent<FighterCharacterEffectType>;
    if (auto* effects = dynamic_cast<Effects*>(characterEntity.CharacterEffectsComponent()))
        effects->SetEffectStatus(type, point, isActive);
}

void CharacterLiveComponent::PlaySound(FighterCharacterSoundType type) {
    using Sounds = ICharacterSoundComponent<FighterCharacterSoundType>;
    if (auto* sounds = dynamic_cast<Sounds*>(characterEntity.CharacterSoundComponent()))
        sounds->PlaySound(type);
}

// ---- damage ---------------------------------------------------------------------------

bool CharacterLiveComponent::TrySetDamage(int damage, engine::Transform* point,
                                          ICharacterEntity* attackerCharacter,
                                          bool isMassiveDamage, bool isWeaponDamage) {
    // Zero passes this test: such a hit takes no health but still starts a new damage interval and
    // plays its feedback.
    if (damage < 0) {
        // A negative damage would heal: bad data, refused.
        const engine::GameObject* root = characterEntity.RootObject();
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "{0}: damage {1} is refused (damage is at least 0)", root ? root->name() : "A fighter",
            damage));
        return false;
    }
    // Scaled game time: the interval stretches in slow motion.
    const float now = engine::Time::time();
    if (!isAlive || !IsConscious(characterEntity)) return false;
    // With an interval of 0.5 s and a hit accepted at 10.0, one at 10.3 is refused and one at 10.5
    // is accepted. A refused hit leaves the stored time alone, so steady blows cannot extend the
    // protection.
    if (now - damageReceiveIntervalTime < baseParameters.DamageReceiveIntervalTime()) return false;

    if (ICharacterVibrationComponent* vibration = characterEntity.CharacterVibrationComponent())
        vibration->ActivatePunchVibration();
    // Stamped before any event is raised, so a handler that deals damage in turn meets the
    // interval already running.
    damageReceiveIntervalTime = now;
    // An immortal fighter keeps its health and raises no health change, yet the events, sound and
    // effect below still follow. Otherwise 30 health hit for 50 becomes 0, not -20.
    if (!isImmortal) {
        health = Clamp(health - static_cast<float>(damage));
        onHealthChanged.Invoke();
    }
    // The events pass the attacker by reference, so damage without an attacker raises neither. The
    // dealer's flag matters only for the second one.
    if (attackerCharacter) {
        onDamageReceived.Invoke(*attackerCharacter);
        if (isWeaponDamage) onWeaponDamageReceived.Invoke(*attackerCharacter);
    }
    PlaySound(FighterCharacterSoundType::Punch);

    // What the attacker holds decides, not the dealer's flag.
    const bool isWeaponHit = HoldsWeapon(attackerCharacter);
    if (health <= 0) {
        // Overwritten even with null: a knock-out without an attacker leaves nobody to credit
        // unless a carrier is found at death.
        killerCharacter = attackerCharacter;
        SetEffect(isWeaponHit ? FighterCharacterEffectType::WeaponPunch
                              : FighterCharacterEffectType::LastPunch,
                  point, true);
        if (auto* conscious = characterEntity.CharacterConsciousEffectComponent())
            conscious->SetUnconscious();
    } else {
        SetEffect(isWeaponHit       ? FighterCharacterEffectType::WeaponPunch
                  : isMassiveDamage ? FighterCharacterEffectType::LastPunch
                                    : FighterCharacterEffectType::Punch,
                  point, true);
    }

    // A hit by the player's fighter is tested first, then a hit on it; fights between other
    // fighters show no number.
    if (textMessageIndicatorController) {
        if (attackerCharacter && attackerCharacter->CharacterType() == CharacterType::Player)
            textMessageIndicatorController->PlayDamageMessage(damage, false, characterEntity);
        else if (characterEntity.CharacterType() == CharacterType::Player)
            textMessageIndicatorController->PlayDamageMessage(damage, true, characterEntity);
    }
    return true;
}

// Skips the checks a hit goes through: it works on a dead or unconscious fighter, and setting 0
// does not knock out. The event is raised even if the value stays the same.
void CharacterLiveComponent::SetHealth(float value) {
    if (isImmortal) return;
    health = Clamp(value);
    onHealthChanged.Invoke();
}

// ---- regeneration ---------------------------------------------------------------------

bool CharacterLiveComponent::IsHealthGenerationAvailable() const {
    const ICharacterAttackComponent* attack = characterEntity.CharacterAttackComponent();
    // The exact float comparison works because Clamp returns healthMax itself once health reaches
    // the top.
    return isAlive && IsConscious(characterEntity) && healthRegenarationLockTime <= 0 &&
           !(attack && attack->IsAttackActive()) && health != healthMax;
}

void CharacterLiveComponent::HealthGenerationProcess() {
    // A factor of zero turns the whole process off, including the effect and the lock countdown.
    if (healthRegenerationFactor == 0) return;
    engine::Transform* body = MainTransform(characterEntity);
    // Each attacking frame sets the lock back to its full length, and it runs down only
    // afterwards. With a lock of 3 s and a step of 1 s, the first gain comes about 4 s after the
    // attack ends. An interruption also discards a partly filled step.
    if (!IsHealthGenerationAvailable()) {
        healthRegenerationStepTime = 0;
        const ICharacterAttackComponent* attack = characterEntity.CharacterAttackComponent();
        if (attack && attack->IsAttackActive())
            healthRegenarationLockTime = healthRegenarationLockTimeMax;
        else
            healthRegenarationLockTime -= engine::Time::deltaTime();
        SetEffect(FighterCharacterEffectType::HealthGeneration, body, false);
        return;
    }
    SetEffect(FighterCharacterEffectType::HealthGeneration, body, true);
    healthRegenerationStepTime += engine::Time::deltaTime();
    if (healthRegenerationStepTime < healthRegenerationStepTimeMax) return;
    // Any overshoot is dropped, so one tick gives at most one step, however long the frame was.
    healthRegenerationStepTime = 0;
    if (isImmortal) return;
    // The gain is a share of the maximum, not of current health: with 100 and a factor of 0.05
    // each step adds 5, and 98 ends at 100.
    health = Clamp(health + healthMax * healthRegenerationFactor);
    onHealthChanged.Invoke();
}

// ---- death and revival ------------------------------------------------------------------

void CharacterLiveComponent::SetSkinVisible(bool isVisible) {
    if (engine::SkinnedMeshRenderer* renderer = visualData.SkinnedMeshRenderer())
        renderer->SetEnabled(isVisible);
}

// Only the renderer is switched off, not the game object, so the fighter goes on ticking and
// TriggerAlive can show it again.
void CharacterLiveComponent::HideCharacter() {
    if (CharacterTailsController* tails = pickupData.TailsController()) tails->DisableAllTails();
    SetSkinVisible(false);
}

void CharacterLiveComponent::TriggerDeath(DeathType::Type type, DeathSounds deathSound) {
    if (!isAlive) return;
    // The revive replaces the death entirely: no death event is raised and no statistic counted.
    if (isImmortal) {
        TriggerAlive();
        return;
    }
    // Still alive here, so the knock-out runs in full: control off, hands emptied.
    if (auto* conscious = characterEntity.CharacterConsciousEffectComponent())
        conscious->SetUnconscious();
    // Cleared before the effects and events below, so a second TriggerDeath from one of them
    // returns at once.
    isAlive = false;
    lastDeathType_ = type;

    ICharacterEffectsComponent<>* effects = characterEntity.CharacterEffectsComponent();
    // A shark bite plays its effect and leaves the skin visible, other typed deaths hide the body
    // at once, and an untyped one hides it when the delayed smoke appears.
    if (type == DeathType::Type::SharkBite) {
        if (effects) effects->ActivateDeathEffect(type);
    } else if (type != DeathType::Type::None) {
        if (effects) effects->ActivateDeathEffect(type);
        HideCharacter();
    } else {
        delayedDeathEffectTween.Kill();
        delayedDeathEffectTween = engine::Tween::DelayedCall(
            DELAYED_EFFECT_KILL,
            [this] {
                SetEffect(FighterCharacterEffectType::DeathSmoke, MainTransform(characterEntity),
                          true);
                HideCharacter();
            },
            true);
    }
    if (deathSound != DeathSounds::None)
        if (ICharacterSoundComponent<>* sounds = characterEntity.CharacterSoundComponent())
            sounds->PlayDeathSound(deathSound);

    // The last carrier takes the kill from the knock-out blow.
    if (const ICharacterPickableComponent* pickable = characterEntity.CharacterPickableComponent())
        if (ICharacterEntity* carrier = pickable->LastTakenBy()) killerCharacter = carrier;
    if (ICharacterStatisticComponent* statistic = characterEntity.CharacterStatisticComponent()) {
        ICharacterEntity* killer = killerCharacter.get();
        // The death is counted even with no killer to credit; null is passed then.
        statistic->AddDeath(killer ? killer->CharacterStatisticComponent() : nullptr);
    }
    if (CharacterBodyPartsControl* body = bodyData.BodyPartsControl())
        body->SetBodyMode(BodyMode::Death);
    // Raised last, so handlers find the killer, the statistics and the body mode already settled.
    onPlayerDeath.Invoke(characterEntity);
}

void CharacterLiveComponent::RestBelowKillDepth() {
    if (isAlive) return;
    engine::Transform* main = MainTransform(characterEntity);
    // The body of a dead fighter at -49 is left to fall; at -51 it is put to sleep.
    if (!main || main->position().y >= kKillDepth) return;
    engine::GameObject* root = characterEntity.RootObject();
    if (!root) return;
    for (engine::Rigidbody* body : root->GetComponentsInChildren<engine::Rigidbody>())
        if (!body->IsSleeping()) body->Sleep();
}

void CharacterLiveComponent::TriggerAlive() {
    if (CharacterBodyPartsControl* body = bodyData.BodyPartsControl()) {
        body->SetBodyCollidersStatus(true);
        body->SetHandsCollidersStatus(true);
    }
    if (ICharacterSpawnComponent* spawn = characterEntity.CharacterSpawnComponent())
        spawn->ReturnCharacterToSpawnPoint();
    isAlive = true;
    // A smoke still pending from the last death would otherwise hide the revived fighter.
    delayedDeathEffectTween.Kill();
    // Waking refills health to the maximum.
    if (auto* conscious = characterEntity.CharacterConsciousEffectComponent())
        conscious->SetConscious(true);
    SetSkinVisible(true);
    PlaySound(FighterCharacterSoundType::Resurrection);
    SetEffect(FighterCharacterEffectType::Revive, MainTransform(characterEntity), true);
    // Forgotten here so that the next death is not credited to a blow from the previous life.
    killerCharacter = nullptr;
    onPlayerAlive.Invoke(characterEntity);
}

// ---- life cycle -----------------------------------------------------------------------

void CharacterLiveComponent::Initialize() {
    const IBattleContext* context = battleService.BattleContext();
    // Overwrites whatever SetIsImmortal stored earlier. Without a battle context the fighter is
    // mortal.
    isImmortal = context && context->BattleType() == BattleType::Tutorial &&
                 characterEntity.CharacterType() == CharacterType::Player;
    TriggerAlive();
    tickableManager.Add(static_cast<engine::ITickable&>(*this));
}

void CharacterLiveComponent::DeInitialize() {
    delayedDeathEffectTween.Kill();
    tickableManager.Remove(static_cast<const engine::ITickable&>(*this));
}

}  // namespace Brawnex::Characters
