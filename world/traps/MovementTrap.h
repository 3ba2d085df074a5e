#pragma once
// MovementTrap: a conveyor volume. While it is enabled, every fighter whose
// main body is in it is accelerated each physics step by directionMight x
// its main body's mass / MASS_DECREASE_MULTIPLIER (m/s^2). The truck beds
// set directionMight while they change lanes. Main thread only.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Fwd.h"
#include "world/traps/Trap.h"

namespace Brawnex::Traps {

class MovementTrap final : public Trap {
public:
    static constexpr float MASS_DECREASE_MULTIPLIER = 2.0f;

    TrapType TrapTypes() const override { return TrapType::Movement; }
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void OnCharacterTrapOut(Characters::CharacterControl& character) override;
    void OnItemTrapIn(Items::PickableItemController&) override {}
    void OnItemTrapOut(Items::PickableItemController&) override {}
    void OnInteractableObjectTrapIn(InteractableObjectElement&) override {}
    void OnInteractableObjectTrapOut(InteractableObjectElement&) override {}

    void FixedUpdate() override;
    void OnDestroy() override;

    void SetDirectionMight(const engine::Vector3& value) { directionMight = value; }
    std::size_t CarriedCount() const { return characterRigidbodies.size(); }

    template <class V>
    void Fields(V& v) {
        Trap::Fields(v);
        v("directionMight", directionMight);
    }

    /// The drag, scaled by half the main body's mass into an acceleration.
    engine::Vector3 directionMight;

private:
    std::vector<engine::Ref<engine::Rigidbody>> characterRigidbodies;
};

}  // namespace Brawnex::Traps
