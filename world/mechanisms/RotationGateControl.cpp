/*
 * Turns a gate leaf to its open or closed rotation, by tween or in one step.
 */
#include "world/mechanisms/RotationGateControl.h"

#include "engine/tween/Tweens.h"

namespace Brawnex::World {

void RotationGateControl::SetGateStatus(bool open, bool isImmediately) {
    if (open == status) return;
    // Must come before the new pose, or the old turn would go on to overwrite it.
    tween.Complete();
    const engine::Vector3 target = open ? openRotationPosition : closeRotationPosition;
    if (engine::Transform* gate = gateTransform.get()) {
        if (isImmediately)
            gate->SetLocalEulerAngles(target);
        else
            tween = engine::Tweens::DOLocalRotate(gate, target, duration,
                                                  engine::RotateMode::Fast);
    }
    // Set when the turn starts, not when it ends, and even without a gate transform.
    status = open;
}

void RotationGateControl::OnDestroy() {
    tween.Kill();
}

}  // namespace Brawnex::World
