#pragma once
// WaterTrap: a kill trap of water to wade in. An awake fighter that walks in
// slows down by the depth of its main body under the surface (the top of the
// trap's box), along the speed curve, and drowns once that depth reaches
// maxWaterDepth; leaving restores its default speed. A knocked-out fighter
// thrown in dies at once. A disabled water trap ignores whoever enters it.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "world/traps/KillTrap.h"

namespace Brawnex::Traps {

class WaterTrap final : public KillTrap {
public:
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void OnCharacterTrapOut(Characters::CharacterControl& character) override;
    /// The kill trap's step, then every wader's speed and drowning.
    void Update() override;
    /// The kill trap's start step; reports water it cannot measure.
    void Start() override;

    /// The world height of the top of the water box.
    float WaterLevel() const;

    template <class V>
    void Fields(V& v) {
        KillTrap::Fields(v);
        v("trapCollider", trapCollider);
        v("maxWaterDepth", maxWaterDepth);
        v("slowdownSpeedCurve", slowdownSpeedCurve);
    }

    engine::Ref<engine::BoxCollider> trapCollider;
    /// Depth of the main body under the surface at which a wader drowns (m).
    float maxWaterDepth = 1.0f;
    /// Speed multiplier by depth over maxWaterDepth (0 at the surface, 1 drowned).
    engine::AnimationCurve slowdownSpeedCurve;

private:
    bool CanMeasure() const { return trapCollider && maxWaterDepth > 0.0f; }
};

}  // namespace Brawnex::Traps
