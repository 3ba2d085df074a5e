#pragma once
// CharacterLiveComponent: a fighter's health and life (slot 13).
//
// Hits lower health, no more than one per damage interval of scaled game
// time; at zero health the fighter is knocked out, never killed. Only hazards
// kill, through TriggerDeath, which credits the death to the last fighter who
// carried the victim, or else to the one whose blow knocked it out (kept until
// the next revive). Health regenerates in steps while the fighter is alive,
// conscious and has not attacked for a while. TriggerAlive brings the fighter
// (back) to its spawn point at full health; in the tutorial battle the
// player's fighter is immortal and a death revives it instead.
//
// Each accepted hit vibrates the victim's device, plays the punch sound and
// effect and, between the player's fighter and another, shows a damage
// number. Registered for the frame tick between Initialize and DeInitialize.
// Main thread only; the AI worker tasks read IsAlive.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/ITickable.h"
#include "engine/di/Inject.h"
#include "engine/di/Optional.h"
#include "engine/di/TickableManager.h"
#include "engine/tween/Tween.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/contracts/CharacterVisualData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterCalculatableParamsComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/feedback/FighterCharacterEffectType.h"
#include "fighters/feedback/FighterCharacterSoundType.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "fighters/pickup/CharacterPickupData.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/contracts/ITextMessageIndicatorsCanvasElementController.h"

namespace Brawnex::Characters {

class CharacterLiveComponent : public ICharacterLiveComponent, public engine::ITickable {
public:
    /// Seconds from a death without a type to its smoke (unscaled).
    static constexpr float DELAYED_EFFECT_KILL = 2.5f;
    /// Depth (m, world y) below every arena's kill zones: a dead fighter's
    /// body that falls past it is put to sleep and leaves the step.
    static constexpr float kKillDepth = -50.0f;

    using TextMessages = UI::ITextMessageIndicatorsCanvasElementController;
    using Inject = engine::InjectCtor<
        ICharacterEntity&, IBattleService&, engine::TickableManager&,
        ICharacterCalculatableParamsComponent&, const CharacterBaseParameters&,
        IDataHoldable<CharacterVisualData>&, IDataHoldable<CharacterPickupData>&,
        IDataHoldable<CharacterBodyData>&, engine::Optional<TextMessages>>;

    /// Full health from the calculated parameters (0 when they give less);
    /// not alive until Initialize. Without the damage numbers' controller no
    /// number is shown.
    CharacterLiveComponent(ICharacterEntity& characterEntity, IBattleService& battleService,
                           engine::TickableManager& tickableManager,
                           ICharacterCalculatableParamsComponent& calculatableParamsComponent,
                           const CharacterBaseParameters& baseParameters,
                           IDataHoldable<CharacterVisualData>& visualDataHoldable,
                           IDataHoldable<CharacterPickupData>& pickupDataHoldable,
                           IDataHoldable<CharacterBodyData>& bodyDataHoldable,
                           engine::Optional<TextMessages> textMessageIndicatorController);
    ~CharacterLiveComponent() override;
    CharacterLiveComponent(const CharacterLiveComponent&) = delete;
    CharacterLiveComponent& operator=(const CharacterLiveComponent&) = delete;

    engine::Event<ICharacterEntity&>& OnPlayerDeath() override { return onPlayerDeath; }
    engine::Event<ICharacterEntity&>& OnPlayerAlive() override { return onPlayerAlive; }
    engine::Event<>& OnHealthChanged() override { return onHealthChanged; }
    engine::Event<ICharacterEntity&>& OnDamageReceived() override { return onDamageReceived; }
    engine::Event<ICharacterEntity&>& OnWeaponDamageReceived() override {
        return onWeaponDamageReceived;
    }
    bool IsAlive() const override { return isAlive; }
    bool IsImmortal() const override { return isImmortal; }
    void SetIsImmortal(bool value) override { isImmortal = value; }
    float Health() const override { return health; }
    float HealthMax() const override { return healthMax; }
    /// Can only lower the maximum: the value is clamped to [0, HealthMax].
    void SetHealthMax(float value);

    /// Refused (false, nothing raised) while the fighter is knocked out or
    /// dead, or within the damage interval of the last accepted hit.
    bool TrySetDamage(int damage, engine::Transform* point, ICharacterEntity* attackerCharacter,
                      bool isMassiveDamage, bool isWeaponDamage) override;
    /// Nothing for a dead fighter; a revive for an immortal one.
    void TriggerDeath(DeathType::Type type, DeathSounds deathSound) override;
    void TriggerAlive() override;
    /// Nothing for an immortal fighter.
    void SetHealth(float value) override;

    /// Decides immortality for the battle, revives, joins the frame tick.
    void Initialize() override;
    void DeInitialize() override;
    void Tick() override {
        HealthGenerationProcess();
        RestBelowKillDepth();
    }

    /// The fighter credited with this fighter's death, as of now; null when none.
    ICharacterEntity* KillerCharacter() const { return killerCharacter.get(); }
    /// What the last death was dealt by (None before any and for plain drops).
    DeathType::Type LastDeathType() const { return lastDeathType_; }

protected:
    /// One frame of regeneration.
    void HealthGenerationProcess();
    bool IsHealthGenerationAvailable() const;
    /// Shows or hides the skinned renderer.
    void SetSkinVisible(bool isVisible);

    ICharacterEntity& characterEntity;
    IBattleService& battleService;
    engine::TickableManager& tickableManager;
    const CharacterBaseParameters& baseParameters;
    const CharacterVisualData& visualData;
    const CharacterPickupData& pickupData;
    const CharacterBodyData& bodyData;

private:
    float Clamp(float value) const;
    void SetEffect(FighterCharacterEffectType type, engine::Transform* point, bool isActive);
    void PlaySound(FighterCharacterSoundType type);
    /// The death's end of the body: tails off, skin hidden.
    void HideCharacter();
    /// A dead fighter below kKillDepth: its bodies sleep (a revive moves
    /// them, which wakes them).
    void RestBelowKillDepth();

    engine::Event<ICharacterEntity&> onPlayerDeath;
    engine::Event<ICharacterEntity&> onPlayerAlive;
    engine::Event<> onHealthChanged;
    engine::Event<ICharacterEntity&> onDamageReceived;
    engine::Event<ICharacterEntity&> onWeaponDamageReceived;

    engine::Ref<ICharacterEntity> killerCharacter;
    engine::Tween delayedDeathEffectTween;
    /// Game time of the last accepted hit; before the first one, long ago.
    float damageReceiveIntervalTime;
    float health = 0;
    float healthMax = 0;
    float healthRegenerationFactor = 0;
    float healthRegenerationStepTime = 0;
    float healthRegenerationStepTimeMax = 0;
    float healthRegenarationLockTime = 0;
    float healthRegenarationLockTimeMax = 0;
    engine::Optional<TextMessages> textMessageIndicatorController;
    bool isImmortal = false;
    bool isAlive = false;
    DeathType::Type lastDeathType_ = DeathType::Type::None;
};

}  // namespace Brawnex::Characters
