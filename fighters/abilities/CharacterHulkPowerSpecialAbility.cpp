/*
 * Runs the giant power as one tween sequence: growth and glow side by side, then a linear timer,
 * then a callback that ends the mode. The component swaps happen outside the sequence, at once on
 * activation and at once on deactivation, so the giant's behaviour starts before the growth does.
 * The pointers returned by the swaps are the state both halves share: activation fills them and
 * deactivation empties them. The active flag guards both entry points, and changes before any
 * tween, swap or event that could call back in.
 */
#include "fighters/abilities/CharacterHulkPowerSpecialAbility.h"

#include <string>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/giant/AiCharacterHulkAutomaticAttackComponent.h"
#include "fighters/giant/CharacterHulkAnimationComponent.h"
#include "fighters/giant/CharacterHulkConsciousEffectComponent.h"
#include "fighters/giant/CharacterHulkPickUpComponent.h"
#include "fighters/giant/PlayerCharacterHulkAutomaticAttackComponent.h"
#include "fighters/hands/FighterHandControl.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Characters {

// Only the giant power's part of the settings is kept. The members are references, so the entity,
// the visual record and the settings must outlive the ability.
CharacterHulkPowerSpecialAbility::CharacterHulkPowerSpecialAbility(
    ICharacterEntity& characterEntity, Core::IComponentModel<ICharacterComponent>& componentModel,
    IDataHoldable<CharacterVisualData>& characterVisualDataHoldable,
    const SpecialAbilitiesSettings& abilitySettings)
    : characterEntity(characterEntity),
      componentModel(componentModel),
      characterVisualData(characterVisualDataHoldable.Data()),
      abilitySettings(abilitySettings.HulkSpecialAbility()) {}

CharacterHulkPowerSpecialAbility::~CharacterHulkPowerSpecialAbility() {
    // The sequence calls back into this object.
    effectSequence.Kill();
}

std::shared_ptr<engine::Material> CharacterHulkPowerSpecialAbility::SkinMaterial() const {
    engine::SkinnedMeshRenderer* renderer = characterVisualData.SkinnedMeshRenderer();
    return renderer ? renderer->sharedMaterial() : nullptr;
}

void CharacterHulkPowerSpecialAbility::Initialize() {
    // Without a property name there is no glow to reset; MaterialTween makes the same test, and
    // the power then works by scale alone.
    if (abilitySettings.MaterialPropertyName().empty()) return;
    if (std::shared_ptr<engine::Material> material = SkinMaterial())
        material->SetFloat(abilitySettings.MaterialPropertyName(), 0);
}

void CharacterHulkPowerSpecialAbility::DeInitialize() {
    // Killing without completing skips the closing callback, so no swap back and no knock-out
    // follow. The active flag stays set, which lets a later Deactivate still restore the own
    // components.
    effectSequence.Kill();
}

engine::Tween CharacterHulkPowerSpecialAbility::MaterialTween(float end, float delay,
                                                              float duration) const {
    std::shared_ptr<engine::Material> material = SkinMaterial();
    if (!material || abilitySettings.MaterialPropertyName().empty()) return {};
    return engine::Tweens::DOFloat(material, end, abilitySettings.MaterialPropertyName(), duration)
        .SetDelay(delay);
}

engine::Tween CharacterHulkPowerSpecialAbility::ScaleTween(float scale, float delay,
                                                           float duration) const {
    // The scale goes on the main rigid body's transform, not on the entity's own object.
    engine::Rigidbody* body = characterEntity.CharacterRigidbody();
    if (!body) return {};
    return engine::Tweens::DOScale(body->transform(), scale, duration).SetDelay(delay);
}

void CharacterHulkPowerSpecialAbility::Activate() {
    // Restoring the kept components is what ends giant mode: a second
    // activation must not replace them.
    if (isActive) return;
    isActive = true;
    effectTime = 0;
    effectSequence.Kill();
    // A shrink left over from the last deactivation would write the same scale and glow as the new
    // growth, and the two would fight over them.
    KillDeactivationTweens();

    const float delay = abilitySettings.ActivationDelay();
    const float duration = abilitySettings.ActivationDuration();
    effectSequence = engine::Tween::Sequence();
    bool grows = false;
    // Both tweens are inserted at time 0 and carry their own delay, so they run in parallel. With
    // a delay of 0.5 and a duration of 1, the effect timer appended below starts at 1.5.
    for (engine::Tween grow : {MaterialTween(1, delay, duration),
                               ScaleTween(abilitySettings.HulkScale(), delay, duration)}) {
        if (!grow) continue;
        effectSequence.Insert(0, grow);
        grows = true;
    }
    // With neither a material nor a body to tween, an empty interval of the same length keeps the
    // timer's start where it would otherwise be.
    if (!grows) effectSequence.AppendInterval(delay + duration);
    // The linear ease makes the value equal the elapsed share: 2.5 seconds into a 10 second effect
    // it is 0.25. Another ease would bend the reported progress.
    effectSequence.Append(engine::Tween::To([] { return 0.0f; },
                                            [this](float progress) {
                                                effectTime = progress;
                                                onEffectTimeProgressChanged.Invoke(progress);
                                            },
                                            1.0f, abilitySettings.EffectDuration())
                              .SetEase(engine::Ease::Linear));
    effectSequence.AppendCallback([this] { Deactivate(); });

    // The swaps come before the event, so listeners already find the giant components in place.
    SwapInGiantComponents();
    onActivate.Invoke();
}

void CharacterHulkPowerSpecialAbility::Deactivate() {
    if (!isActive) return;
    isActive = false;
    // Brought to its end, the sequence passes this callback again: the guard
    // above keeps that call out.
    if (engine::Sequence sequence = std::exchange(effectSequence, nullptr)) sequence.Kill(true);

    const float delay = abilitySettings.DeactivationDelay();
    const float duration = abilitySettings.DeactivationDuration();
    // An early end also starts from full size and glow, because completing the sequence has just
    // put both at their giant values. These tweens belong to no sequence, so their handles are
    // kept for the next activation to stop.
    deactivationMaterialTween = MaterialTween(0, delay, duration);
    deactivationScaleTween = ScaleTween(1, delay, duration);

    // The swap back must precede the knock-out, which is sent to whichever consciousness component
    // the entity holds at that moment: its own, not the giant one.
    SwapBackOwnComponents();
    if (ICharacterConsciousEffectComponent* conscious =
            characterEntity.CharacterConsciousEffectComponent())
        conscious->SetUnconscious();
    onDeactivate.Invoke();
}

void CharacterHulkPowerSpecialAbility::KillDeactivationTweens() {
    deactivationMaterialTween.Kill();
    deactivationScaleTween.Kill();
}

// Guards the attack swap only; a fighter of another kind still gets the other three giant
// components and keeps its own attack.
bool CharacterHulkPowerSpecialAbility::IsAttackSwapSupported() const {
    switch (characterEntity.CharacterType()) {
        case CharacterType::Player:
        case CharacterType::PlayerAI:
        case CharacterType::TutorialNotWalkingAI:
            return true;
        default:
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "Character type {0} is not supported for {1}",
                std::string(engine::EnumName(characterEntity.CharacterType())),
                std::string("CharacterHulkPowerSpecialAbility")));
            return false;
    }
}

void CharacterHulkPowerSpecialAbility::SwapInGiantComponents() {
    // SwapComponent finds the property by the pointer it holds, so the entity's current component
    // is passed as the source. It returns the replaced component, or null on failure, which is the
    // value kept for the way back.
    baseCharacterAnimationComponent =
        componentModel
            .SwapComponent<ICharacterAnimationComponent<>, CharacterHulkAnimationComponent>(
                characterEntity.CharacterAnimationComponent());
    baseCharacterPickUpComponent =
        componentModel.SwapComponent<ICharacterPickUpComponent, CharacterHulkPickUpComponent>(
            characterEntity.CharacterPickUpComponent());
    baseCharacterConsciousEffectComponent =
        componentModel.SwapComponent<ICharacterConsciousEffectComponent,
                                     CharacterHulkConsciousEffectComponent>(
            characterEntity.CharacterConsciousEffectComponent());
    // Null marks that there is no attack to bring back if the swap below is skipped.
    baseCharacterAttackComponent = nullptr;
    if (IsAttackSwapSupported()) {
        ICharacterAttackComponent* own = characterEntity.CharacterAttackComponent();
        baseCharacterAttackComponent =
            characterEntity.CharacterType() == CharacterType::Player
                ? componentModel.SwapComponent<ICharacterAttackComponent,
                                               PlayerCharacterHulkAutomaticAttackComponent>(own)
                : componentModel.SwapComponent<ICharacterAttackComponent,
                                               AiCharacterHulkAutomaticAttackComponent>(own);
        RefreshHandDamageDealers();
    }
}

// The kept objects are passed as targets, so nothing new is made. Each was de-initialised when it
// was replaced and is initialised again here, so these components must bear repeated cycles. The
// exchange clears each pointer, so it is restored once per activation.
void CharacterHulkPowerSpecialAbility::SwapBackOwnComponents() {
    // Each kept component goes back where the giant one is now; a swap that
    // failed at activation left nothing to bring back.
    if (auto* own = std::exchange(baseCharacterAnimationComponent, nullptr))
        componentModel.SwapComponent<ICharacterAnimationComponent<>>(
            characterEntity.CharacterAnimationComponent(), own);
    if (auto* own = std::exchange(baseCharacterPickUpComponent, nullptr))
        componentModel.SwapComponent<ICharacterPickUpComponent>(
            characterEntity.CharacterPickUpComponent(), own);
    if (auto* own = std::exchange(baseCharacterConsciousEffectComponent, nullptr))
        componentModel.SwapComponent<ICharacterConsciousEffectComponent>(
            characterEntity.CharacterConsciousEffectComponent(), own);
    if (!IsAttackSwapSupported()) return;
    if (auto* own = std::exchange(baseCharacterAttackComponent, nullptr)) {
        componentModel.SwapComponent<ICharacterAttackComponent>(
            characterEntity.CharacterAttackComponent(), own);
        RefreshHandDamageDealers();
    }
}

void CharacterHulkPowerSpecialAbility::RefreshHandDamageDealers() {
    // The entity interface does not offer the body record, so it is looked up by a cast across to
    // the holder interface; an entity without that record has no hands to refresh.
    const auto* body = dynamic_cast<const IDataHoldable<CharacterBodyData>*>(&characterEntity);
    if (!body) return;
    for (FighterHandControl* hand :
         {&body->Data().RightHandControl(), &body->Data().LeftHandControl()})
        if (hand->IsHandActive()) hand->ActivateHandDamageDealer();
}

}  // namespace Brawnex::Characters
