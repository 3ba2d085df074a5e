/*
 * Passes one open or shut order to the blocking collider, the leaves and the scene events, in that
 * order.
 */
#include "world/mechanisms/TriggerGateMechanismControl.h"

#include "engine/core/GameObject.h"

namespace Brawnex::World {

void TriggerGateMechanismControl::Start() {
    SetGateStatus(isGateStatusOnStart, true);
}

// The current state is not checked, so opening an open gate raises its event again.
void TriggerGateMechanismControl::SetGateStatus(bool open, bool isImmediately) {
    if (engine::BoxCollider* blocker = gateCollider.get()) {
        blocker->SetEnabled(!open);
        blocker->gameObject()->SetActive(!open);
    }
    for (const auto& gate : gateControls)
        if (RotationGateControl* leaf = gate.get()) leaf->SetGateStatus(open, isImmediately);
    if (open)
        onGateOpenEvent.Invoke();
    else
        onGateCloseEvent.Invoke();
}

}  // namespace Brawnex::World
