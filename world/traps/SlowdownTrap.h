#pragma once
// SlowdownTrap: a fighter whose main body enters it while it is enabled walks
// at slowdownSpeedMultiplier; leaving (enabled or not) gives it back its
// default speed. Main thread only.

#include "world/traps/Trap.h"

namespace Brawnex::Traps {

class SlowdownTrap final : public Trap {
public:
    TrapType TrapTypes() const override { return TrapType::Slowdown; }
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void OnCharacterTrapOut(Characters::CharacterControl& character) override;
    void OnItemTrapIn(Items::PickableItemController&) override {}
    void OnItemTrapOut(Items::PickableItemController&) override {}
    void OnInteractableObjectTrapIn(InteractableObjectElement&) override {}
    void OnInteractableObjectTrapOut(InteractableObjectElement&) override {}

    template <class V>
    void Fields(V& v) {
        Trap::Fields(v);
        v("slowdownSpeedMultiplier", slowdownSpeedMultiplier);
    }

    /// Walking speed inside, as a share of the normal speed (0-1).
    float slowdownSpeedMultiplier = 0.5f;
};

}  // namespace Brawnex::Traps
