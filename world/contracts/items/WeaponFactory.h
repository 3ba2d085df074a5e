#pragma once
// WeaponController::Factory: makes a weapon from its template (a prefab whose
// root carries a WeaponController) under a parent transform (or none), with
// every component of the copy injected, and gives the copy's weapon; null
// (logged) when the template is missing or is no weapon. The item installer
// binds it to WeaponControllerFactory; the arena's weapon spawner and the
// fighter's own-weapon component use it.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/PlaceholderFactory.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Items {

class WeaponFactory
    : public engine::PlaceholderFactory<const engine::GameObject*, engine::Transform*,
                                        IPickableItemController> {};

}  // namespace Brawnex::Items
