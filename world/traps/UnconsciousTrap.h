#pragma once
// UnconsciousTrap: gas. A fighter whose main body enters it while it is
// enabled is knocked out and cannot wake up while it stays inside. With a
// death delay above 0 it is also killed when still inside after the delay
// (leaving, or dying otherwise, cancels that), items left in it break after
// the same delay, and the trap reports Kill, so the AI throws fighters into
// it. The gas chamber kills everyone with a pending death at once through
// KillAllInTrapImmediately. Timers ignore the time scale. Main thread only.

#include "engine/core/Ref.h"
#include "fighters/contracts/components/DeathType.h"
#include "services/audio/DeathSounds.h"
#include "world/traps/Trap.h"
#include "world/traps/detail/KeyedTweens.h"

namespace Brawnex::Traps {

class UnconsciousTrap : public Trap {
public:
    TrapType TrapTypes() const override {
        return deathTimeDelay == 0.0f ? TrapType::Unconscious : TrapType::Kill;
    }
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void OnCharacterTrapOut(Characters::CharacterControl& character) override;
    void OnItemTrapIn(Items::PickableItemController& item) override;
    void OnItemTrapOut(Items::PickableItemController& item) override;
    void OnInteractableObjectTrapIn(InteractableObjectElement&) override {}
    void OnInteractableObjectTrapOut(InteractableObjectElement&) override {}

    /// Replaces the base start step (the aiming point stays the trap's own).
    void Start() override {}
    void OnDestroy() override;

    /// Kills every fighter with a pending death at once (a killing trap only).
    void KillAllInTrapImmediately();

    bool IsDeathPending(const Characters::CharacterControl& c) const {
        return delayedCharacterDeathTweens.Contains(c);
    }
    bool IsBreakPending(const Items::PickableItemController& i) const {
        return delayedItemDeathTweens.Contains(i);
    }

    template <class V>
    void Fields(V& v) {
        Trap::Fields(v);
        v("deathTimeDelay", deathTimeDelay);
        v("deathType", deathType);
        v("deathSound", deathSound);
    }

    /// Seconds inside before death; 0: knock-out only.
    float deathTimeDelay = 0.0f;
    Characters::DeathType::Type deathType = Characters::DeathType::Type::None;
    DeathSounds deathSound = DeathSounds::None;

private:
    detail::KeyedTweens<Characters::CharacterControl> delayedCharacterDeathTweens;
    detail::KeyedTweens<Items::PickableItemController> delayedItemDeathTweens;
};

}  // namespace Brawnex::Traps
