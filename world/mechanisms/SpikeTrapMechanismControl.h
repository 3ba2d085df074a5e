#pragma once
// SpikeTrapMechanismControl: spikes shuttling between A (out) and B (at
// rest). Their kill trap is on from the moment they leave B until they are
// back there, so whoever it remembered while they rested dies as they start.
// Main thread only.

#include "world/mechanisms/TrapMovementMechanismControl.h"

namespace Brawnex::World {

class SpikeTrapMechanismControl final : public TrapMovementMechanismControl {
public:
    /// Move to A and switch the kill trap on.
    void IdlePositionBAction() override;
    /// Wait at B with the kill trap off.
    void MoveToPositionBAction() override;
};

}  // namespace Brawnex::World
