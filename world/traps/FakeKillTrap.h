#pragma once
// A trap that only looks like a kill trap to the AI: it reports Kill, so the
// traps manager offers it as a throw target, and does nothing to what enters.

#include "world/traps/Trap.h"

namespace Brawnex::Traps {

class FakeKillTrap : public Trap {
public:
    TrapType TrapTypes() const override { return TrapType::Kill; }
    void OnCharacterTrapIn(Characters::CharacterControl&) override {}
    void OnCharacterTrapOut(Characters::CharacterControl&) override {}
    void OnItemTrapIn(Items::PickableItemController&) override {}
    void OnItemTrapOut(Items::PickableItemController&) override {}
    void OnInteractableObjectTrapIn(InteractableObjectElement&) override {}
    void OnInteractableObjectTrapOut(InteractableObjectElement&) override {}
};

}  // namespace Brawnex::Traps
