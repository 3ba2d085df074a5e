/*
 * Turns the player's equipped stock item into a weapon held by the fighter. Initialize runs
 * GenerateWeapon, which decides whether there is anything to make and where, and CreateWeapon then
 * builds, places and hands over the weapon. If a check fails before the weapon exists, the fighter
 * is left as it was.
 */
#include "fighters/weapon/CharacterWeaponSpawnerComponent.h"

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"

namespace Brawnex::Characters {

void CharacterWeaponSpawnerComponent::GenerateWeapon() {
    const Items::ItemData* item = itemStockService.GetPlayerItemData();
    const engine::GameObject* weapon = item ? item->ItemTemplate().get() : nullptr;
    if (!weapon) return;
    if (itemStockService.GetItemChargesCount(itemStockService.PlayerItemType()) <= 0) return;
    engine::Rigidbody* body = characterEntity.CharacterRigidbody();
    // Without a rigid body the start position is null: the weapon is still made and offered for
    // pick-up, but it is not moved from where the factory put it.
    CreateWeapon(nullptr, weapon, body ? body->transform() : nullptr);
}

void CharacterWeaponSpawnerComponent::CreateWeapon(const engine::GameObject* /*weaponInstance*/,
                                                   const engine::GameObject* weapon,
                                                   engine::Transform* weaponStartPosition) {
    std::shared_ptr<IPickableItemController> created = weaponFactory.Create(weapon, nullptr);
    if (!created) return;
    // Only placed: the weapon's waiting spot (SetStartPosition) is the arena
    // spawner's business, and setting one would move the weapon there.
    if (auto* component = dynamic_cast<engine::Component*>(created.get()); component &&
                                                                          weaponStartPosition)
        component->transform()->SetPosition(weaponStartPosition->position());
    if (ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent())
        pickUp->TryPickupItem(created.get());
    CharacterBodyPartsControl* bodyParts = characterBodyData.BodyPartsControl();
    // The body state is set only when the last mode differs, so a fighter already in PickUpItem
    // does not have it applied a second time.
    if (bodyParts && bodyParts->LastMode() != BodyMode::PickUpItem)
        bodyParts->SetBodyPartsState(BodyMode::PickUpItem, false);
}

}  // namespace Brawnex::Characters
