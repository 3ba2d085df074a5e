#pragma once
// CharacterAutoRotationGrabItemMotionComponent: the motion of the fight styles
// that spin a held weapon. From a pick-up the target facing leads the body's
// facing by a spin angle that ramps from `takeUpItemRotationSpeedStart` to
// `takeUpItemRotationSpeedEnd` degrees over `takeUpItemRotationSpeedDuration`
// seconds (game time), so the fighter keeps turning whatever the stick says
// while it holds a weapon, and does not aim at enemies then. Anything else
// held, or nothing, turns as the base motion does.

#include "engine/tween/Tween.h"
#include "fighters/motion/CharacterAutoRotationMotionComponent.h"

namespace Brawnex {
class IPickableItemController;
}

namespace Brawnex::Characters {

class ICharacterPickUpComponent;

class CharacterAutoRotationGrabItemMotionComponent final
    : public CharacterAutoRotationMotionComponent {
public:
    using Inject = CharacterAutoRotationMotionComponent::Inject;
    CharacterAutoRotationGrabItemMotionComponent(
        ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
        IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable);
    ~CharacterAutoRotationGrabItemMotionComponent() override;

    /// Also listens to the pick-up component the fighter has now.
    void Initialize() override;
    void DeInitialize() override;
    void Rotate(const engine::Vector3& direction) override;

    /// The ramp of later pick-ups.
    void SetAutoRotationSpeedParameters(float start, float end, float duration);

    /// The spin angle (degrees) the target facing leads the body by.
    float TakeUpItemRotationSpeed() const { return takeUpItemRotationSpeed; }
    bool IsItemTakeUp() const { return isItemTakeUp; }

private:
    bool HoldsWeapon() const;
    void OnItemPickedUp(IPickableItemController& item);
    void OnItemDrop(IPickableItemController& item);

    float takeUpItemRotationSpeed = 0;
    float takeUpItemRotationSpeedStart = 0;
    float takeUpItemRotationSpeedEnd = 0;
    float takeUpItemRotationSpeedDuration = 0;
    bool isItemTakeUp = false;
    engine::Tween tween;

    ICharacterPickUpComponent* subscribedPickUp = nullptr;
    engine::EventHandle onItemPickedHandle;
    engine::EventHandle onItemDropHandle;
};

}  // namespace Brawnex::Characters
