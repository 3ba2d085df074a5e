#pragma once
// KillTrap: a fighter whose main body enters it while it is enabled dies at
// once with the trap's death type and sound. While disabled it remembers who
// came in and kills them the moment it is enabled again, unless they left. It
// disposes of weapons whether enabled or not: a loose item that enters
// vanishes, and an item carried in breaks on the first frame after it is let
// go inside. Mechanisms (saws, spikes, fans, laser stations, pit doors) switch
// it. Main thread only.

#include <vector>

#include "engine/core/Ref.h"
#include "fighters/CharacterControl.h"
#include "fighters/contracts/components/DeathType.h"
#include "services/audio/DeathSounds.h"
#include "world/items/PickableItemController.h"
#include "world/traps/Trap.h"

namespace Brawnex::Traps {

class KillTrap : public Trap {
public:
    TrapType TrapTypes() const override { return TrapType::Kill; }
    /// Enabling kills every remembered fighter that is still alive and forgets them all.
    void SetTrapEnabled(bool status) override;
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void OnCharacterTrapOut(Characters::CharacterControl& character) override;
    void OnItemTrapIn(Items::PickableItemController& item) override;
    void OnItemTrapOut(Items::PickableItemController& item) override;
    void OnInteractableObjectTrapIn(InteractableObjectElement&) override {}
    void OnInteractableObjectTrapOut(InteractableObjectElement&) override {}

    /// The base start step, then empty fighter and item sets.
    void Start() override;
    /// The base per-frame step, then the items let go inside break.
    void Update() override;

    Characters::DeathType::Type DeathType() const { return deathType; }
    DeathSounds KillSound() const { return killSound; }
    /// The remembered fighters (the water trap's waders), in the order they came.
    const std::vector<engine::Ref<Characters::CharacterControl>>& Characters() const {
        return characters;
    }
    /// The held items carried in.
    const std::vector<engine::Ref<Items::PickableItemController>>& Items() const { return items; }

    template <class V>
    void Fields(V& v) {
        Trap::Fields(v);
        v("deathType", deathType);
        v("killSound", killSound);
    }

    Characters::DeathType::Type deathType = Characters::DeathType::Type::None;
    DeathSounds killSound = DeathSounds::None;

protected:
    /// TriggerDeath with the trap's death type and sound (the live component
    /// ignores fighters already dead).
    void Kill(Characters::CharacterControl& character) const;
    bool IsRemembered(const Characters::CharacterControl& character) const;
    /// False when the fighter was already remembered.
    bool Remember(Characters::CharacterControl& character);
    void Forget(const Characters::CharacterControl& character);

    std::vector<engine::Ref<Characters::CharacterControl>> characters;
    std::vector<engine::Ref<Items::PickableItemController>> items;

private:
    void BreakReleasedItems();
};

}  // namespace Brawnex::Traps
