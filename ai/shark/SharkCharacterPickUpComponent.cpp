/*
 * Lets the shark carry one item in its jaws, usually followed from pick-up to release by way of
 * the victim's alive event. TryPickupItem checks the reach, takes the item and subscribes to that
 * event; Tick then holds the item's main part at the jaws. When the victim is alive again, the
 * handler lets go and pushes it away. The subscription captures this component, so it has to end
 * no later than the component does.
 */
#include "ai/shark/SharkCharacterPickUpComponent.h"

#include "ai/shark/SharkAnimationType.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::AI {

namespace {
// The lookup result can be ignored because the reference starts out null and stays so when the
// item has no main part.
engine::Rigidbody* MainPart(const IPickableItemController& item) {
    engine::Ref<engine::Rigidbody> body;
    item.ItemPickableRigidbodies().TryGetValue(ItemPickablePart::MainPart, body);
    return body.get();
}
}  // namespace

SharkCharacterPickUpComponent::SharkCharacterPickUpComponent(
    Characters::ICharacterEntity& entity, const SharkParameters& parameters,
    const Characters::IDataHoldable<SharkPickupData>& data)
    : characterEntity(entity),
      sharkParameters(parameters),
      pickupData(data.Data()),
      jawsItemControl(pickupData.JawsItemControl()) {}

SharkCharacterPickUpComponent::~SharkCharacterPickUpComponent() { Unsubscribe(); }

void SharkCharacterPickUpComponent::PickUpNearestItem() {
    if (pickedItem) return;
    Characters::ICharacterRaycastComponent* raycast = characterEntity.CharacterRaycastComponent();
    if (!raycast) return;
    int count = 0;
    const std::vector<engine::Collider*> hits = raycast->GetOverlapHitColliders(count);
    for (int i = 0; i < count && i < static_cast<int>(hits.size()) && hits[i]; ++i) {
        auto* fighter = hits[i]->GetComponentInParent<IFighterPickableItemController>();
        if (fighter && dynamic_cast<IPickableItemController*>(fighter) != pickedItem && fighter->PassedOutFighter() != &characterEntity)
            break;  // found; the shark does nothing with it
    }
}

// Every check comes before the first change, so a refused item leaves the current item and
// subscription as they were.
bool SharkCharacterPickUpComponent::TryPickupItem(IPickableItemController* item) {
    if (!item) return false;
    engine::Rigidbody* main = MainPart(*item);
    engine::Rigidbody* body = characterEntity.CharacterRigidbody();
    if (!main || !body) return false;
    const float reach = sharkParameters.BasePickUpDistance;
    // Squared values are compared: a reach of 2 allows up to 4, so bodies 1.5 apart (2.25) pass,
    // as do those exactly 2 apart.
    if ((main->position() - body->position()).sqrMagnitude() > reach * reach) return false;
    if (!jawsItemControl.TryPickUpItem(item, ItemPickablePart::MainPart)) return false;
    // Must come before victim_ and aliveHandle_ are overwritten, or the earlier victim's handle
    // would be lost and its subscription could not be removed.
    Unsubscribe();
    // An item without a fighter or live component is still held, but no event will release it.
    if (auto* fighter = dynamic_cast<IFighterPickableItemController*>(item))
        if (Characters::ICharacterEntity* victim = fighter->PassedOutFighter())
            if (Characters::ICharacterLiveComponent* live = victim->CharacterLiveComponent()) {
                victim_ = victim;
                aliveHandle_ = live->OnPlayerAlive().Subscribe(
                    [this](Characters::ICharacterEntity&) { OnVictimAlive(); });
            }
    pickedItem = item;
    return true;
}

void SharkCharacterPickUpComponent::OnVictimAlive() {
    IPickableItemController* item = pickedItem;
    // The handler first removes its own subscription, so one pick-up is answered by one release.
    Unsubscribe();
    if (!jawsItemControl.IsFree()) jawsItemControl.TryDropItem();
    using Animation =
        Characters::ICharacterAnimationComponent<SharkAnimationType::Action, SharkAnimationType::Value>;
    if (auto* animation = dynamic_cast<Animation*>(characterEntity.CharacterAnimationComponent()))
        animation->PlayAnimation(SharkAnimationType::Action::Attack, false);
    // The push follows the drop, so the jaws no longer hold the body. An impulse is divided by
    // mass: a unit direction gives a 10 kg part 0.1 m/s.
    if (item)
        if (engine::Rigidbody* main = MainPart(*item))
            main->AddForce(characterEntity.ForwardDirection(), engine::ForceMode::Impulse);
    pickedItem = nullptr;
}

// Clearing victim_ first makes a repeated call harmless, so the destructor may call this after a
// release.
void SharkCharacterPickUpComponent::Unsubscribe() {
    Characters::ICharacterEntity* victim = victim_.get();
    victim_ = nullptr;
    if (!victim) return;
    if (Characters::ICharacterLiveComponent* live = victim->CharacterLiveComponent())
        live->OnPlayerAlive().Unsubscribe(aliveHandle_);
}

void SharkCharacterPickUpComponent::Tick() {
    if (!pickedItem) return;
    engine::Rigidbody* main = MainPart(*pickedItem);
    engine::Transform* jaws = jawsItemControl.PointTransform();
    // Only the position is set, on each tick; the part keeps its own rotation.
    if (main && jaws) main->SetPosition(jaws->position());
}

}  // namespace Brawnex::AI
