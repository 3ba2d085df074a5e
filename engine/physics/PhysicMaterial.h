#pragma once
// Surface properties of a collider: friction and bounciness, and how they
// combine with the other collider's material at a contact. A settings asset
// (loaded by name, shared between colliders) or made in code.
//
// The simulation uses one friction coefficient per contact: the combined
// dynamicFriction (staticFriction is kept for data and game code).
// Typical values: friction 0.6 (wood on wood), 0 (ice), 1 (rubber);
// bounciness 0 (no bounce) to 1 (no energy lost).

#include <string>

#include "engine/assets/SettingsAsset.h"
#include "engine/physics/PhysicsEnums.h"

namespace engine {

class PhysicMaterial : public SettingsAsset {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) { SetName(std::move(name)); }

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    /// The material colliders without one use.
    static const PhysicMaterial& Default();

    /// Combines two values as the two modes say (the stronger mode wins:
    /// Average < Minimum < Multiply < Maximum).
    static float Combine(float a, PhysicMaterialCombine modeA, float b,
                         PhysicMaterialCombine modeB);

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("dynamicFriction", dynamicFriction);
        v("staticFriction", staticFriction);
        v("bounciness", bounciness);
        v("frictionCombine", frictionCombine);
        v("bounceCombine", bounceCombine);
    }
};

}  // namespace engine
