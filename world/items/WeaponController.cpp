/*
 * Adds to the base item what makes it a weapon: damage collision, hit counting, the held effect
 * and solid colliders. A successful TryBecomePickedUp switches these on. Landed hits arrive
 * through hitSubscription, and the last one runs BreakItem, which reaches this class's Drop
 * through the base while the weapon has an owner. The helpers that hide the effect and stop the
 * counting do nothing when there is nothing to undo, so Drop and BreakItem can both call them
 * during one break.
 */
#include "world/items/WeaponController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "fighters/contracts/components/IPickUpItemSystem.h"

namespace Brawnex::Items {

void WeaponController::Construct(engine::Optional<IVisualEffectService> service) {
    visualEffectService = service.Get();
    // The weapon's own transform goes in twice, as the thing to spin and as the parent of the
    // glow. The handler takes plain pointers, so the service has to be stored in the shared member
    // first.
    itemWaitingHandler = std::make_unique<ItemWaitingHandler>(
        transform(), PartRigidbody(ItemPickablePart::MainPart), transform(), meshFilter.get(),
        meshRenderer.get(), defaultMaterial, waitingMaterial, visualEffectService.get());
}

void WeaponController::Initialize() {
    PickableItemController::Initialize();
    // Emptied first so that a repeated Initialize does not list a collider twice.
    colliders.clear();
    for (engine::Collider* collider :
         gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
        collider->SetIsTrigger(true);
        colliders.emplace_back(collider);
    }
}

bool WeaponController::TryBecomePickedUp(Characters::ICharacterEntity& fighter,
                                         Characters::IPickUpItemSystem& activeHand,
                                         ItemPickablePart) {
    // A refusal leaves before any weapon state changes, so the present holder keeps the damage,
    // the hit count and the effect.
    if (!PickableItemController::TryBecomePickedUp(fighter, activeHand, ItemPickablePart::MainPart))
        return false;
    if (auto* dealer = damageDealerCollision.get())
        dealer->ActivateDamageCollision(&fighter, false);
    StartHitCounting();
    ShowWeaponEffect(true);
    // The offset is multiplied on the right, so it turns the weapon about the hand point's own
    // axes; without a point the rotation stays as it was.
    if (engine::Transform* point = activeHand.PointTransform())
        transform()->SetRotation(point->rotation() * engine::Quaternion::Euler(rotationOffset));
    for (const auto& collider : colliders)
        if (collider) collider->SetIsTrigger(false);
    return true;
}

void WeaponController::Drop() {
    PickableItemController::Drop();
    ShowWeaponEffect(false);
    if (auto* dealer = damageDealerCollision.get()) dealer->DeactivateDamageCollision(true);
    StopHitCounting();
}

void WeaponController::BreakItem(bool withEffect) {
    PickableItemController::BreakItem(withEffect);
    ShowWeaponEffect(false);
    StopHitCounting();
    // Refilled without raising OnUpdateAttackCounter. With a limit of 3, the hits announce 2, 1
    // and 0, and the break then puts the field back to 3 silently.
    if (canItemBreak) attackCounter = attackCounterMax;
}

void WeaponController::SetAttackCounter(int value) {
    attackCounter = value;
    OnUpdateAttackCounter.Invoke(attackCounter);
}

void WeaponController::SetWeaponParameters(const ItemGameplayParametersData& data) {
    if (auto* dealer = damageDealerCollision.get()) dealer->SetDamageDealerParameters(data);
    canItemBreak = data.canWeaponBreak;
    attackCounter = attackCounterMax = data.attackCounterToBreak;
}

void WeaponController::StartHitCounting() {
    // Dropping an earlier subscription first keeps one hit from being counted twice.
    StopHitCounting();
    if (auto* dealer = damageDealerCollision.get())
        hitSubscription =
            dealer->onCharacterAttacked().Subscribe([this] { OnCharacterAttacked(); });
}

void WeaponController::StopHitCounting() {
    if (!hitSubscription) return;
    if (auto* dealer = damageDealerCollision.get())
        dealer->onCharacterAttacked().Unsubscribe(hitSubscription);
    hitSubscription = {};
}

void WeaponController::OnCharacterAttacked() {
    if (!canItemBreak) return;
    --attackCounter;
    OnUpdateAttackCounter.Invoke(attackCounter);
    if (attackCounter <= 0) BreakItem(true);
}

void WeaponController::ShowWeaponEffect(bool show) {
    if (!visualEffectService) return;
    if (show) {
        engine::ParticleSystem* effect = visualEffectService->GetVisualEffect(
            VisualEffectType::CharacterWeaponAutoRotation, false);
        weaponEffect = effect;
        if (!effect) return;
        effect->transform()->SetParent(transform(), false);
        effect->transform()->SetLocalPosition(kWeaponEffectOffset);
        effect->gameObject()->SetActive(true);
        effect->Play();
        return;
    }
    if (!weaponEffect) return;
    visualEffectService->ReturnVisualEffect(VisualEffectType::CharacterWeaponAutoRotation,
                                            weaponEffect.get());
    // Forgotten once handed back, so a second hide cannot return the same effect again.
    weaponEffect = nullptr;
}

}  // namespace Brawnex::Items
