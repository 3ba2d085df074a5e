#pragma once
// PalletTrap: a pallet that slides from idlePosition to moveEndPosition
// (linearly, over duration seconds) when a fighter's main body enters it
// while enabled, stays out while anyone is on it, and slides back once the
// last one has left; the return's end forgets everyone counted meanwhile.
// Main thread only.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "world/traps/Trap.h"

namespace Brawnex::Traps {

class PalletTrap final : public Trap {
public:
    TrapType TrapTypes() const override { return TrapType::Movement; }
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void OnCharacterTrapOut(Characters::CharacterControl& character) override;
    void OnItemTrapIn(Items::PickableItemController&) override {}
    void OnItemTrapOut(Items::PickableItemController&) override {}
    void OnInteractableObjectTrapIn(InteractableObjectElement&) override {}
    void OnInteractableObjectTrapOut(InteractableObjectElement&) override {}

    /// The base start step; fighters count from then on.
    void Start() override;
    void OnDestroy() override;

    std::size_t CharactersCount() const { return characters.size(); }
    bool IsMoving() const { return static_cast<bool>(tween); }

    template <class V>
    void Fields(V& v) {
        Trap::Fields(v);
        v("objectTransform", objectTransform);
        v("idlePosition", idlePosition);
        v("moveEndPosition", moveEndPosition);
        v("duration", duration);
    }

    engine::Ref<engine::Transform> objectTransform;
    engine::Ref<engine::Transform> idlePosition;
    engine::Ref<engine::Transform> moveEndPosition;
    /// Seconds each way.
    float duration = 1.0f;

private:
    bool HasCharacter(const Characters::CharacterControl& character) const;

    bool started_ = false;
    std::vector<engine::Ref<Characters::CharacterControl>> characters;
    engine::Tween tween;
};

}  // namespace Brawnex::Traps
