#pragma once
// LineSawMechanismControl: a saw blade running along its rail between A and
// B, always deadly, throwing sparks the way it runs and none while it waits
// at an end. Main thread only.

#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "world/mechanisms/TrapMovementMechanismControl.h"

namespace Brawnex::World {

class LineSawMechanismControl final : public TrapMovementMechanismControl {
public:
    /// The base step, the kill trap on and the A-ward sparks stopped.
    void WorkOnStart() override;
    void IdlePositionAAction() override;
    void IdlePositionBAction() override;
    void MoveToPositionAAction() override;
    void MoveToPositionBAction() override;

    template <class V>
    void Fields(V& v) {
        TrapMovementMechanismControl::Fields(v);
        v("sparksToA", sparksToA);
        v("sparksToB", sparksToB);
    }

    engine::Ref<engine::ParticleSystem> sparksToA;
    engine::Ref<engine::ParticleSystem> sparksToB;

private:
    void StopSparks();
};

}  // namespace Brawnex::World
