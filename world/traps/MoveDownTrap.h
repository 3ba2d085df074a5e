#pragma once
// MoveDownTrap: a sinking floor. While a fighter's main body or an item is in
// its volume, movingElement sinks at moveSpeed (with no lower limit); empty,
// it rises back at the same speed to basePosition's height and stops there
// exactly. It works whether enabled or not. Main thread only.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/traps/Trap.h"

namespace Brawnex::Traps {

class MoveDownTrap final : public Trap {
public:
    TrapType TrapTypes() const override { return TrapType::MoveDown; }
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void OnCharacterTrapOut(Characters::CharacterControl& character) override;
    void OnItemTrapIn(Items::PickableItemController& item) override;
    void OnItemTrapOut(Items::PickableItemController& item) override;
    void OnInteractableObjectTrapIn(InteractableObjectElement&) override {}
    void OnInteractableObjectTrapOut(InteractableObjectElement&) override {}

    /// Replaces the base start step (the aiming point stays the trap's own).
    void Start() override {}
    void FixedUpdate() override;
    void OnDestroy() override;

    bool IsOccupied() const { return !checkedCharacters.empty() || !checkedItems.empty(); }

    template <class V>
    void Fields(V& v) {
        Trap::Fields(v);
        v("movingElement", movingElement);
        v("basePosition", basePosition);
        v("moveSpeed", moveSpeed);
    }

    engine::Ref<engine::Transform> movingElement;
    /// Gives the rest height.
    engine::Ref<engine::Transform> basePosition;
    /// m/s, down and back up.
    float moveSpeed = 0.5f;

private:
    std::vector<engine::Ref<Characters::CharacterControl>> checkedCharacters;
    std::vector<engine::Ref<Items::PickableItemController>> checkedItems;
};

}  // namespace Brawnex::Traps
