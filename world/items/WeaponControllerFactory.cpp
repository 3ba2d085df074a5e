/*
 * Turns a weapon template into an injected weapon in the scene, or logs an error and returns null.
 * The returned pointer has no control block: it neither keeps the weapon alive nor tells its
 * holder when the scene has destroyed it.
 */
#include "world/items/WeaponControllerFactory.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "world/items/WeaponController.h"

namespace Brawnex::Items {

std::shared_ptr<IPickableItemController> WeaponControllerFactory::Create(
    const engine::GameObject* weaponTemplate, engine::Transform* parent) {
    if (!weaponTemplate) {
        engine::Debug::LogError("WeaponControllerFactory: the weapon template is missing");
        return nullptr;
    }
    engine::GameObject* copy = container.InstantiatePrefab(weaponTemplate, parent);
    auto* weapon = copy ? copy->GetComponent<WeaponController>() : nullptr;
    if (!weapon) {
        engine::Debug::LogError("WeaponControllerFactory: the copy of " + weaponTemplate->name() +
                                " has no WeaponController");
        // Without this the unusable copy would be left behind in the scene.
        if (copy) engine::Object::Destroy(copy);
        return nullptr;
    }
    // The scene owns the weapon.
    return std::shared_ptr<IPickableItemController>(std::shared_ptr<void>(), weapon);
}

}  // namespace Brawnex::Items
