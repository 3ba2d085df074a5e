/*
 * Holds one fighter's body at a time between two hands, from grab to throw. TryPickupItem gives
 * the nearest usable part to the right hand, joins the other part to the left and starts a tween
 * that charges the throw through SetThrowPowerProgress. DropItemFromHands ends the hold: it
 * releases the hands, stops the charge and pushes the body with the power reached so far.
 * pickedItem ties the two together, set once the right hand has its grip and cleared as the last
 * step of the drop.
 */
#include "ai/robot_teacher/RobotTeacherPickUpComponent.h"

#include <limits>

#include "ai/robot_teacher/RobotTeacherAnimationType.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "fighters/damage/DamageDealerCollision.h"
#include "world/items/FighterPickableItemController.h"

namespace Brawnex::AI {

namespace {

using Animation = Characters::ICharacterAnimationComponent<RobotTeacherAnimationType::Action,
                                                           RobotTeacherAnimationType::Value>;

// The cast gives null both for an absent component and for one built on another action set; in
// either case no animation plays.
void PlayTakeUp(Characters::ICharacterEntity& entity, bool isActive) {
    if (auto* animation = dynamic_cast<Animation*>(entity.CharacterAnimationComponent()))
        animation->PlayAnimation(RobotTeacherAnimationType::Action::TakeUpCharacter, isActive);
}

}  // namespace

// The entity, parameters and hands are kept as references, so they must outlive this component.
RobotTeacherPickUpComponent::RobotTeacherPickUpComponent(
    Characters::ICharacterEntity& entity, const RobotTeacherParameters& parameters,
    const Characters::IDataHoldable<Characters::CharacterBodyData>& body)
    : characterEntity(entity),
      robotTeacherParameters(parameters),
      rightHand(body.Data().RightHandControl()),
      leftHand(body.Data().LeftHandControl()),
      bodyData(body.Data()) {}

// The tween's callbacks capture this, so a running charge has to end before the fields it writes
// are gone.
RobotTeacherPickUpComponent::~RobotTeacherPickUpComponent() { throwTween.Kill(); }

bool RobotTeacherPickUpComponent::IsItemPickupAvailable() const {
    return !pickedItem && rightHand.IsFree() && leftHand.IsFree();
}

bool RobotTeacherPickUpComponent::HasActiveItem() const { return pickedItem != nullptr; }

IPickableItemController* RobotTeacherPickUpComponent::PickedItem() const { return pickedItem; }

void RobotTeacherPickUpComponent::PickUpNearestItem() {
    if (!rightHand.IsFree() || !leftHand.IsFree()) return;
    if (auto* raycast = characterEntity.CharacterRaycastComponent()) {
        int count = 0;
        raycast->GetOverlapHitColliders(count);
    }
}

bool RobotTeacherPickUpComponent::TryPickupItem(IPickableItemController* item) {
    if (pickedItem) {
        engine::Debug::LogError("Can't pick up item " + (item ? item->ItemName() : std::string()) +
                                "!");
        return false;
    }
    // A null item and an item that is not a fighter both end here as null, so item can be
    // dereferenced below.
    auto* fighter = dynamic_cast<Items::FighterPickableItemController*>(item);
    if (!fighter) return false;
    const engine::Vector3 position = characterEntity.Position();
    const float block = robotTeacherParameters.BlockPickUpDistance();
    float best = std::numeric_limits<float>::max();
    ItemPickablePart chosen = ItemPickablePart::None;
    // Distances are compared squared. With a block distance of 0.5 and a reach of 2, a part at 0.4
    // (0.16) is skipped as under 0.25, while parts at 1.5 (2.25) and 3 (9) are candidates and the
    // first wins. Had only the part at 3 been there, the test after the loop would refuse it, as 9
    // exceeds 4.
    for (const auto& [part, body] : item->ItemPickableRigidbodies()) {
        if (part == ItemPickablePart::TailPart || !body) continue;
        const float s = (body->position() - position).sqrMagnitude();
        if (s > block * block && s < best) {
            best = s;
            chosen = part;
        }
    }
    const float reach = robotTeacherParameters.BasePickUpDistance();
    if (chosen == ItemPickablePart::None || best > reach * reach) return false;
    // A missing component does not block the grab; only one that reports the robot dead or
    // unconscious does.
    const auto* live = characterEntity.CharacterLiveComponent();
    const auto* conscious = characterEntity.CharacterConsciousEffectComponent();
    if ((live && !live->IsAlive()) || (conscious && !conscious->IsConscious())) return false;
    // The right hand may still refuse, so it is asked before pickedItem, the animation or the
    // charge change.
    if (!rightHand.TryPickUpItem(item, chosen)) return false;
    const ItemPickablePart other =
        chosen == ItemPickablePart::MainPart ? ItemPickablePart::AddedPart : ItemPickablePart::MainPart;
    leftHand.CreateConfigurationJoint(*item, other, true);
    pickedItem = fighter;
    if (auto* attack = characterEntity.CharacterAttackComponent()) attack->DisableHandAttack();
    PlayTakeUp(characterEntity, true);
    // An earlier charge must stop before the reset, or it could go on writing progress alongside
    // the new one. The new tween starts from throwProgress_, hence the 0 first; being linear, it
    // stands at 0.5 halfway through its duration.
    throwTween.Kill();
    SetThrowPowerProgress(0.0f);
    throwTween = engine::Tween::To([this] { return throwProgress_; },
                                   [this](float progress) { SetThrowPowerProgress(progress); },
                                   1.0f, robotTeacherParameters.ThrowPrepareDuration())
                     .SetEase(engine::Ease::Linear);
    return true;
}

// Keeps the progress, the power and the right hand's percentage in step. With a might of 8, a
// progress of 0.25 gives a throwPower of 2.
void RobotTeacherPickUpComponent::SetThrowPowerProgress(float progress) {
    throwProgress_ = progress;
    throwPower = robotTeacherParameters.ThrowPhysicsMight() * progress;
    rightHand.SetThrowPowerPercent(progress);
}

void RobotTeacherPickUpComponent::DropCurrentItem(bool) {
    if (pickedItem) DropItemFromHands();
}

// The damage dealer is switched on even if the hand was already empty.
void RobotTeacherPickUpComponent::DropItemFromHand(Characters::FighterHandControl& hand) {
    if (!hand.IsFree()) hand.TryDropItem();
    hand.ActivateHandDamageDealer();
}

void RobotTeacherPickUpComponent::DropItemFromHands() {
    Items::FighterPickableItemController* item = pickedItem;
    leftHand.DestroyConfigurableJoint();
    DropItemFromHand(rightHand);
    // Freezes throwPower at the value reached on release; the next grab sets it back to 0.
    throwTween.Kill();
    if (item) {
        const Characters::ICharacterEntity* fighter = item->PassedOutFighter();
        const auto* conscious = fighter ? fighter->CharacterConsciousEffectComponent() : nullptr;
        // Only a fighter known to be awake is let go without a push. The push goes to MainPart,
        // whichever part the right hand held.
        if (!conscious || !conscious->IsConscious())
            if (engine::Rigidbody* main = item->PartRigidbody(ItemPickablePart::MainPart))
                main->AddForce(characterEntity.ForwardDirection() *
                                   robotTeacherParameters.ThrowPhysicsMight() * throwPower,
                               engine::ForceMode::Impulse);
    }
    PlayTakeUp(characterEntity, false);
    pickedItem = nullptr;
}

}  // namespace Brawnex::AI
