#pragma once
// IgnoreZone: an arena volume whose fighters and weapons the computer
// fighters do not choose as targets. It only raises events: a fighter's main
// body entering or leaving (OnAnyPlayerEnter / OnAnyPlayerExit) and a weapon
// entering or leaving (OnAnyWeaponEnter / OnAnyWeaponExit); every computer
// fighter's activity state adds its own listeners at start-up. A weapon counts
// by its solid parts (its take-up volume does not): it enters with its first
// part and leaves with its last; a carried fighter's handle is no weapon.
// The zone keeps the colliders inside, not a count: the physics drops the
// pair of a collider that is disabled or deactivated without an exit (and
// enters it again once it is back), so a collider already inside entering
// again changes nothing, and one that is disabled, deactivated or no longer
// counts (a weapon's part turned trigger) leaves on the zone's next frame.
// What was destroyed is forgotten. Main thread only.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Fwd.h"
#include "engine/scene/SceneEvent.h"
#include "fighters/CharacterControl.h"
#include "world/items/WeaponController.h"

namespace Brawnex::Characters {

class IgnoreZone final : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Raises the exits of what was deactivated or destroyed inside.
    void Update() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("OnAnyPlayerEnter", OnAnyPlayerEnter);
        v("OnAnyWeaponEnter", OnAnyWeaponEnter);
        v("OnAnyPlayerExit", OnAnyPlayerExit);
        v("OnAnyWeaponExit", OnAnyWeaponExit);
    }

    engine::SceneEvent<CharacterControl*> OnAnyPlayerEnter;
    engine::SceneEvent<Items::WeaponController*> OnAnyWeaponEnter;
    engine::SceneEvent<CharacterControl*> OnAnyPlayerExit;
    engine::SceneEvent<Items::WeaponController*> OnAnyWeaponExit;

private:
    /// Something inside: a fighter (its main body) or a weapon, with the
    /// colliders of it that are inside.
    struct Occupant {
        engine::Ref<engine::Component> owner;
        bool isWeapon = false;
        std::vector<engine::Ref<engine::Collider>> parts;
    };
    void Enter(engine::Component& owner, bool isWeapon, engine::Collider& part);
    /// Removes `part` from whatever holds it; raises the exit of an occupant left with none.
    void Leave(engine::Collider& part);
    void RaiseExit(const Occupant& occupant);

    std::vector<Occupant> occupants;
};

}  // namespace Brawnex::Characters
