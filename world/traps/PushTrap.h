#pragma once
// PushTrap: a living fighter whose main body enters it while it is enabled is
// knocked out and shoved along pushDirection (an impulse of pushMight per kg
// of its main body); a prop is shoved by pushMight x pushDirection whatever
// its mass. Items pass through. Main thread only.

#include "engine/math/Vector3.h"
#include "world/traps/Trap.h"

namespace Brawnex::Traps {

class PushTrap final : public Trap {
public:
    TrapType TrapTypes() const override { return trapTypes; }
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void OnCharacterTrapOut(Characters::CharacterControl&) override {}
    void OnItemTrapIn(Items::PickableItemController&) override {}
    void OnItemTrapOut(Items::PickableItemController&) override {}
    void OnInteractableObjectTrapIn(InteractableObjectElement& element) override;
    void OnInteractableObjectTrapOut(InteractableObjectElement&) override {}

    template <class V>
    void Fields(V& v) {
        Trap::Fields(v);
        v("pushMight", pushMight);
        v("pushDirection", pushDirection);
        v("trapTypes", trapTypes);
    }

    /// Impulse per kg of the fighter's main body (N s / kg, that is m/s).
    float pushMight = 0.0f;
    engine::Vector3 pushDirection;
    TrapType trapTypes = TrapType::Push;
};

}  // namespace Brawnex::Traps
