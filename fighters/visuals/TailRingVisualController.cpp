/*
 * Copies a target's pose onto the ring once per frame, with the target reference doing double duty
 * as the on/off state behind IsRingTransformed.
 */
#include "fighters/visuals/TailRingVisualController.h"

namespace Brawnex::Characters {

void TailRingVisualController::SetTailTarget(engine::Transform* target) {
    tailTargetTransform = target;
    if (engine::MeshRenderer* ring = ringRenderer.get()) ring->SetEnabled(true);
}

void TailRingVisualController::DropTailTarget() {
    tailTargetTransform = nullptr;
    if (engine::MeshRenderer* ring = ringRenderer.get()) ring->SetEnabled(false);
}

void TailRingVisualController::Update() {
    engine::Transform* target = tailTargetTransform.get();
    engine::Transform* ring = tailTransform.get();
    // With the target gone the ring merely stays at its last pose; hiding it is left to
    // DropTailTarget.
    if (!target || !ring) return;
    ring->SetPositionAndRotation(target->position(), target->rotation());
}

}  // namespace Brawnex::Characters
