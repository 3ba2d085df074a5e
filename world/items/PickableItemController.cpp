/*
 * Keeps a holdable item's state in step as it is taken, dropped, broken and put back at its start.
 * The isTaken flag gates both transitions: a second pick-up is refused and a second drop changes
 * nothing, so overlapping calls are harmless. Position and Rotation read just the pose snapshot,
 * which CachePose refills in Awake, Update and SetStartPosition; a move made elsewhere shows there
 * after the next refill.
 */
#include "world/items/PickableItemController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"

namespace Brawnex::Items {

void PickableItemController::Construct(engine::Optional<IVisualEffectService> service) {
    visualEffectService = service.Get();
}

engine::Vector3 PickableItemController::Position() const { return pose.Load().position; }

engine::Vector3 PickableItemController::Rotation() const { return pose.Load().rotation; }

void PickableItemController::CachePose() {
    pose.Store({transform()->position(), transform()->eulerAngles()});
}

// A part with no entry and an entry whose body reference is empty both come out as null, so
// callers test the result before using it.
engine::Rigidbody* PickableItemController::PartRigidbody(ItemPickablePart part) const {
    engine::Ref<engine::Rigidbody> body;
    return itemPickableRigidbodies.TryGetValue(part, body) ? body.get() : nullptr;
}

bool PickableItemController::TryBecomePickedUp(Characters::ICharacterEntity& fighter,
                                               Characters::IPickUpItemSystem&,
                                               ItemPickablePart takeBy) {
    if (isTaken) return false;
    // Has to come before the gravity switch below: leaving the waiting look turns gravity on, so
    // the other order could leave a held item with gravity.
    if (itemWaitingHandler) itemWaitingHandler->SetItemInHands();
    fighterOwner = &fighter;
    isTaken = true;
    if (takeUpCollider) takeUpCollider->SetEnabled(false);
    // Kept after the drop as well, so that Drop gives gravity back to the same body that loses it
    // here.
    lastTakenPart = takeBy;
    if (engine::Rigidbody* body = PartRigidbody(takeBy)) body->SetUseGravity(false);
    return true;
}

void PickableItemController::Drop() {
    if (!isTaken) return;
    fighterOwner = nullptr;
    isTaken = false;
    if (takeUpCollider) takeUpCollider->SetEnabled(true);
    if (engine::Rigidbody* body = PartRigidbody(lastTakenPart)) body->SetUseGravity(true);
}

void PickableItemController::BreakItem(bool withEffect) {
    if (fighterOwner) {
        // Through the hand, which destroys its joint and calls Drop.
        if (auto* pickUp = fighterOwner->CharacterPickUpComponent()) pickUp->DropCurrentItem(true);
        // A broken item keeps no owner, whatever the holder's hands did.
        Drop();
    }
    // Raised after the drop and before the item is hidden, so listeners get an item that has no
    // owner.
    onBreakItem.Invoke(*this, startPosition);
    if (withEffect && visualEffectService) {
        if (engine::ParticleSystem* effect =
                visualEffectService->GetVisualEffect(VisualEffectType::WeaponBreak, true)) {
            effect->transform()->SetPosition(transform()->position());
            effect->gameObject()->SetActive(true);
            effect->Play();
        }
    }
    gameObject()->SetActive(false);
}

void PickableItemController::SetStartPosition(const engine::Vector3& value) {
    startPosition = value;
    transform()->SetPosition(value);
    CachePose();  // read before the next frame caches it (the AI's battle copies)
    if (itemWaitingHandler) itemWaitingHandler->SetItemWaiting();
}

void PickableItemController::Initialize() {
    for (const auto& entry : itemPickableRigidbodies)
        if (engine::Rigidbody* body = entry.Value.get()) body->SetVelocity(engine::Vector3::zero());
}

void PickableItemController::Awake() {
    Initialize();
    CachePose();
}

void PickableItemController::Update() {
    CachePose();
}

void PickableItemController::OnDestroy() {
    if (itemWaitingHandler) itemWaitingHandler->ReturnEffectInPool();
}

}  // namespace Brawnex::Items
