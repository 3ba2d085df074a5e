#pragma once
// TeleportTrap: while enabled, moves a fighter's main body, an item or a prop
// that enters it to teleportPoint, plays the teleport sound and raises
// OnTeleportObject with the destination. The teleport mechanism listens.
// Main thread only.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/traps/Trap.h"

namespace Brawnex::Traps {

class TeleportTrap final : public Trap {
public:
    TrapType TrapTypes() const override { return TrapType::Movement; }
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void OnCharacterTrapOut(Characters::CharacterControl&) override {}
    void OnItemTrapIn(Items::PickableItemController& item) override;
    void OnItemTrapOut(Items::PickableItemController&) override {}
    void OnInteractableObjectTrapIn(InteractableObjectElement& element) override;
    void OnInteractableObjectTrapOut(InteractableObjectElement&) override {}

    engine::Event<engine::Transform&> OnTeleportObject;

    template <class V>
    void Fields(V& v) {
        Trap::Fields(v);
        v("teleportPoint", teleportPoint);
    }

    engine::Ref<engine::Transform> teleportPoint;

private:
    /// Moves `moved` to the point, plays the sound and raises the event.
    void Teleport(engine::Transform* moved);
};

}  // namespace Brawnex::Traps
