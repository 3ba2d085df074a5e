#pragma once
// Serves WeaponController::Factory: instantiates a weapon template under a
// parent through the container, so every component of the copy is injected
// before its Awake, and returns the copy's WeaponController.

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/IFactory.h"
#include "engine/di/Inject.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Items {

class WeaponControllerFactory
    : public engine::IFactory<const engine::GameObject*, engine::Transform*,
                              IPickableItemController> {
public:
    using Inject = engine::InjectCtor<engine::DiContainer&>;

    explicit WeaponControllerFactory(engine::DiContainer& container) : container(container) {}

    /// The copy's WeaponController (owned by its scene); null (with an error)
    /// when the template is missing or the copy has no WeaponController.
    std::shared_ptr<IPickableItemController> Create(const engine::GameObject* weaponTemplate,
                                                    engine::Transform* parent) override;

private:
    engine::DiContainer& container;
};

}  // namespace Brawnex::Items
