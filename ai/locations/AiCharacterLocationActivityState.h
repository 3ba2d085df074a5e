#pragma once
// AiCharacterLocationActivityState: the arena's override state, present in
// every AI fighter's brain under this type whatever subclass the arena
// installs (the plain class where the arena has none). Through its five
// hooks an arena's subclass pulls the fighter out of target selection, fight
// or weapon pick-up into behaviour of its own; here they all answer false,
// and as a current state it stands with the directions it had.
//
// Initialize connects the arena's ignore zones to the fighter's target
// selection: whoever enters a zone joins its ignore lists, and leaves them
// when it goes out; Deinitialize lets go of the zones.
//
// The hooks are read from the states' worker halves as well as from the main
// thread: subclasses answer from fields that are safe to read there.

#include <memory>
#include <vector>

#include "ai/locations/AiCharacterLocationActivityStateSettings.h"
#include "ai/states/AiCharacterBaseLogicState.h"
#include "engine/core/Event.h"
#include "engine/di/Optional.h"

namespace Brawnex::Characters {

class AiCharacterTargetSelectionState;

class AiCharacterLocationActivityState : public AiCharacterBaseLogicState {
public:
    using AiCharacterBaseLogicState::AiCharacterBaseLogicState;
    ~AiCharacterLocationActivityState() override;

    /// Inject method: the arena's settings, when its installer binds them.
    void Construct(engine::Optional<AiCharacterLocationActivityStateSettings> settings) {
        baseStateSettings = settings.Get();
    }

    /// With the arena's settings: fetches the fighter's target selection and
    /// wires every ignore zone to it.
    void Initialize() override;
    /// Removes this fighter's listeners from the zones still there.
    void Deinitialize() override;

    virtual bool NeedOverrideSelectionState() const { return false; }
    virtual bool NeedOverridePickupWeaponState() const { return false; }
    virtual bool NeedOverrideFightState() const { return false; }
    virtual bool NeedOverridePickupEnemyState() const { return false; }
    virtual bool NeedOverrideDropEnemyState() const { return false; }

protected:
    /// The horizontal unit vector from `from` toward `to` (zero within 1e-5 m):
    /// the move and rotation direction of the states that walk straight.
    static engine::Vector3 HorizontalDirection(const engine::Vector3& from,
                                               const engine::Vector3& to);

    /// The same fighter's target selection; null until Initialize (or for a
    /// brain without one).
    AiCharacterTargetSelectionState* targetSelectionState = nullptr;
    /// Null when the arena binds none.
    std::shared_ptr<AiCharacterLocationActivityStateSettings> baseStateSettings;

private:
    struct ZoneListeners {
        engine::Ref<IgnoreZone> zone;
        engine::EventHandle playerEnter, playerExit, weaponEnter, weaponExit;
    };
    void RemoveZoneListeners();

    std::vector<ZoneListeners> zoneListeners_;
};

}  // namespace Brawnex::Characters
