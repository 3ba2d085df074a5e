#pragma once
// IgnoreZone: an arena volume whose fighters and weapons the computer
// fighters do not choose as targets. It only raises events: a fighter's main
// body entering or leaving (OnAnyPlayerEnter / OnAnyPlayerExit) and a weapon
// entering or leaving (OnAnyWeaponEnter / OnAnyWeaponExit); every computer
// fighter's activity state adds its own listeners at start-up. A weapon counts
// by its solid parts (its take-up volume does not): it enters with its first
// part and leaves with its last; a carried fighter's handle is no weapon.
// Something deactivated inside sends no trigger exit: the zone raises the
// exit itself on its next frame (and forgets what was destroyed). Main
// thread only.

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
    /// Something inside: a fighter (parts 1) or a weapon with its parts inside.
    struct Occupant {
        engine::Ref<engine::Component> owner;
        bool isWeapon = false;
        int parts = 0;
    };
    void Count(engine::Component& owner, bool isWeapon, bool entered);
    void RaiseExit(const Occupant& occupant);

    std::vector<Occupant> occupants;
};

}  // namespace Brawnex::Characters
