#pragma once
// CharacterHulkPowerSpecialAbility: the giant power, the fighter's one
// special ability (the gas-flask trap activates it). On Activate the fighter
// swaps its animation, pick-up, consciousness and attack for the giant
// variants (made by its container) and, after ActivationDelay, grows to
// HulkScale while the skin material's glow property rises to 1 over
// ActivationDuration; the effect time (EffectDuration, reported as a 0..1
// progress) follows, then Deactivate: the own components come back, the
// fighter is knocked out and shrinks back after DeactivationDelay over
// DeactivationDuration. All of it runs on scaled game time.
//
// A second Activate while active is refused: the kept components are what
// ends giant mode. Deactivate while inactive does nothing. The fists' damage
// dealers copy the attack's damage when switched on, so the ability switches
// the active ones on again after each attack swap, and the giant's punch hits
// with the giant's damage (and the own punch with its own afterwards).
// Main thread only.

#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "fighters/IComponentModel.h"
#include "fighters/IDataHoldable.h"
#include "fighters/abilities/SpecialAbilitiesSettings.h"
#include "fighters/contracts/CharacterVisualData.h"
#include "fighters/contracts/ICharacterComponent.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ISpecialAbility.h"

namespace Brawnex::Characters {

class CharacterHulkPowerSpecialAbility final : public ISpecialAbility {
public:
    using Inject =
        engine::InjectCtor<ICharacterEntity&, Core::IComponentModel<ICharacterComponent>&,
                           IDataHoldable<CharacterVisualData>&, const SpecialAbilitiesSettings&>;

    CharacterHulkPowerSpecialAbility(
        ICharacterEntity& characterEntity,
        Core::IComponentModel<ICharacterComponent>& componentModel,
        IDataHoldable<CharacterVisualData>& characterVisualDataHoldable,
        const SpecialAbilitiesSettings& abilitySettings);
    ~CharacterHulkPowerSpecialAbility() override;

    engine::Event<>& OnActivate() override { return onActivate; }
    engine::Event<>& OnDeactivate() override { return onDeactivate; }
    /// The elapsed share of the effect time (0..1), while it runs.
    engine::Event<float>& OnEffectTimeProgressChanged() { return onEffectTimeProgressChanged; }
    bool IsActive() const override { return isActive; }

    /// Sets the skin material's glow property to 0.
    void Initialize() override;
    /// Stops the effect where it stands (the giant components stay in place).
    void DeInitialize() override;
    void Activate() override;
    void Deactivate() override;

    /// The elapsed share of the effect time of the current or last activation.
    float EffectTime() const { return effectTime; }

private:
    /// The skin renderer's shared material; null without a skin renderer.
    std::shared_ptr<engine::Material> SkinMaterial() const;
    /// The glow property to `end`, respectively the main body's scale to
    /// `scale`, after `delay` over `duration`; a null handle where there is
    /// nothing to tween.
    engine::Tween MaterialTween(float end, float delay, float duration) const;
    engine::Tween ScaleTween(float scale, float delay, float duration) const;
    void SwapInGiantComponents();
    void SwapBackOwnComponents();
    /// Whether this fighter's kind has a giant attack; logged when not.
    bool IsAttackSwapSupported() const;
    /// Switches the active fists on again, so they copy the current attack's damage.
    void RefreshHandDamageDealers();
    void KillDeactivationTweens();

    engine::Event<> onActivate;
    engine::Event<> onDeactivate;
    engine::Event<float> onEffectTimeProgressChanged;

    ICharacterEntity& characterEntity;
    Core::IComponentModel<ICharacterComponent>& componentModel;
    const CharacterVisualData& characterVisualData;
    engine::Sequence effectSequence;
    /// The shrink that Deactivate starts; stopped by a new activation.
    engine::Tween deactivationScaleTween;
    engine::Tween deactivationMaterialTween;
    float effectTime = 0;
    const SpecialAbilitiesSettings::HulkSpecialAbilitySettings& abilitySettings;

    ICharacterAnimationComponent<>* baseCharacterAnimationComponent = nullptr;
    ICharacterPickUpComponent* baseCharacterPickUpComponent = nullptr;
    ICharacterConsciousEffectComponent* baseCharacterConsciousEffectComponent = nullptr;
    ICharacterAttackComponent* baseCharacterAttackComponent = nullptr;

    bool isActive = false;
};

}  // namespace Brawnex::Characters
