/*
 * Adds a swing attack to the hand pick-up for carried fighters. Taking one stores it as the swung
 * fighter and rebuilds the list of possible targets; Tick then measures from the swung body to
 * each of them and offers damage. Dropping clears the swung fighter, which is what stops the hits,
 * since Tick itself stays registered from Initialize to DeInitialize. Weapons go through the same
 * calls but leave the swung fighter null, so Tick returns early for them.
 */
#include "fighters/pickup/CharacterPickUpAutoRotationComponent.h"

#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/damage/DamageConversion.h"
#include "library/extensions/Extensions.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

namespace {

using FighterAnimation = ICharacterAnimationComponent<FighterCharacterAnimationType::Action,
                                                      FighterCharacterAnimationType::Value>;

// Does nothing when the animation component is null or lacks the fighter interface, because the
// cast then yields null.
void PlaySwing(ICharacterEntity& fighter, bool isActive) {
    if (auto* animation = dynamic_cast<FighterAnimation*>(fighter.CharacterAnimationComponent()))
        animation->PlayAnimation(FighterCharacterAnimationType::Action::ItemGrabAutoRotation,
                                 isActive);
}

}  // namespace

CharacterPickUpAutoRotationComponent::CharacterPickUpAutoRotationComponent(
    ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
    IDataHoldable<CharacterBodyData>& bodyDataHoldable, Services::IGameTimeService& gameTimeService,
    engine::TickableManager& tickableManager, IBattleService& battleService)
    : CharacterPickUpComponent(characterEntity, baseParameters, bodyDataHoldable, gameTimeService),
      tickableManager(tickableManager),
      battleService(battleService) {}

void CharacterPickUpAutoRotationComponent::Initialize() {
    CharacterPickUpComponent::Initialize();
    tickableManager.Add(static_cast<engine::ITickable&>(*this));
}

void CharacterPickUpAutoRotationComponent::DeInitialize() {
    CharacterPickUpComponent::DeInitialize();
    tickableManager.Remove(static_cast<const engine::ITickable&>(*this));
}

void CharacterPickUpAutoRotationComponent::GetPlayersList() {
    // TryPickupItem rebuilds this at a fighter pick-up, so the list is a snapshot: a fighter that
    // joins during the swing isn't a target until the next rebuild.
    allFighters.clear();
    for (const engine::Ref<ICharacterEntity>& fighter : battleService.OtherFighters())
        if (fighter.get() != &characterEntity) allFighters.push_back(fighter);
    ICharacterEntity* player = battleService.PlayerFighter();
    if (player && player != &characterEntity) allFighters.emplace_back(player);
}

bool CharacterPickUpAutoRotationComponent::TryPickupItem(IPickableItemController* item) {
    if (!CanTryPickup(item)) return false;
    // A refusal by the hand returns before any swing state changes, so nothing has to be undone.
    if (!rightHand.TryPickUpItem(item, ItemPickablePart::MainPart)) return false;
    if (auto* fighter = dynamic_cast<IFighterPickableItemController*>(item)) {
        GetPlayersList();
        fighterPickableItemController = fighter;
        if (CharacterBodyPartsControl* body = bodyData.BodyPartsControl())
            body->SetHandsCollidersStatus(false);
        ICharacterEntity* carried = fighter->PassedOutFighter();
        engine::Rigidbody* carriedBody = carried ? carried->CharacterRigidbody() : nullptr;
        // The body is turned before the left hand's joint is made, so that joint is created with
        // the body already in its carrying pose.
        if (carriedBody && rightHand.PointTransform())
            carriedBody->SetRotation(rightHand.PointTransform()->rotation());
        PlaySwing(characterEntity, true);
        leftHand.CreateConfigurationJoint(*item, ItemPickablePart::AddedPart, true);
    }
    // Runs last because it raises onItemPicked: listeners then find the swung fighter and the
    // target list already set.
    CompletePickup(*item);
    return true;
}

void CharacterPickUpAutoRotationComponent::DropItemFromHands() {
    PlaySwing(characterEntity, false);
    if (CharacterBodyPartsControl* body = bodyData.BodyPartsControl())
        body->SetHandsCollidersStatus(true);
    // Cleared before the base raises OnItemDrop, so a listener sees no swung fighter although
    // PickedItem still returns the item.
    fighterPickableItemController = nullptr;
    CharacterPickUpComponent::DropItemFromHands();
}

void CharacterPickUpAutoRotationComponent::Tick() {
    IFighterPickableItemController* swung = fighterPickableItemController;
    ICharacterEntity* carried = swung ? swung->PassedOutFighter() : nullptr;
    engine::Rigidbody* carriedBody = carried ? carried->CharacterRigidbody() : nullptr;
    if (!carriedBody) return;
    const ICharacterAttackComponent* attack = characterEntity.CharacterAttackComponent();
    const float value = attack ? attack->Damage() : 0.0f;
    if (!IsDealableDamage(value)) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "The swung body's damage {0} is refused (damage is a number of at least 0)", value));
        return;
    }
    const int damage = TruncateDamage(value);
    const engine::Vector3 at = carriedBody->transform()->position();
    for (const engine::Ref<ICharacterEntity>& ref : allFighters) {
        ICharacterEntity* fighter = ref.get();
        // The target list may hold the carried fighter too, at distance zero from itself, so it is
        // passed over here.
        if (!fighter || fighter == carried) continue;
        const engine::Rigidbody* body = fighter->CharacterRigidbody();
        ICharacterLiveComponent* live = fighter->CharacterLiveComponent();
        if (!body || !live) continue;
        // The limit is exclusive: a body 0.9 m away is hit, one exactly 1 m away is not.
        if (engine::Vector3::Distance(at, body->transform()->position()) < SWUNG_BODY_HIT_DISTANCE)
            live->TrySetDamage(damage, carriedBody->transform(), &characterEntity, true, true);
    }
}

}  // namespace Brawnex::Characters
