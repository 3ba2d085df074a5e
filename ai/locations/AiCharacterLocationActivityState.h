#pragma once
// AiCharacterLocationActivityState: the arena's override state, present in
// every AI fighter's brain under this type whatever subclass the arena
// installs (the plain class where the arena has none). Through its five
// hooks an arena's subclass pulls the fighter out of target selection, fight
// or weapon pick-up into behaviour of its own; here they all answer false,
// and as a current state it stands with the directions it had.
//
// The hooks are read from the states' worker halves as well as from the main
// thread: subclasses answer from word-sized atomic fields.

#include "ai/locations/AiCharacterLocationActivityStateSettings.h"
#include "ai/states/AiCharacterBaseLogicState.h"
#include "engine/di/Optional.h"

namespace Brawnex::Characters {

class AiCharacterLocationActivityState : public AiCharacterBaseLogicState {
public:
    using AiCharacterBaseLogicState::AiCharacterBaseLogicState;

    /// Inject method: the arena's settings, when its installer binds them.
    void Construct(engine::Optional<AiCharacterLocationActivityStateSettings> settings) {
        baseStateSettings = settings.Get();
    }

    virtual bool NeedOverrideSelectionState() const { return false; }
    virtual bool NeedOverridePickupWeaponState() const { return false; }
    virtual bool NeedOverrideFightState() const { return false; }
    virtual bool NeedOverridePickupEnemyState() const { return false; }
    virtual bool NeedOverrideDropEnemyState() const { return false; }

protected:
    /// Null when the arena binds none.
    std::shared_ptr<AiCharacterLocationActivityStateSettings> baseStateSettings;
};

}  // namespace Brawnex::Characters
