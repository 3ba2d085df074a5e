/*
 * Keeps a two-point line stretched from the ring's line point to the fighter: Start shapes it
 * once, Update moves its ends while the active flag is set, and the two target methods flip that
 * flag together with the renderer.
 */
#include "fighters/visuals/TailLineVisualController.h"

namespace Brawnex::Characters {

engine::Transform* TailLineVisualController::RingLinePoint() const {
    const TailRingVisualController* ring = tailRing.get();
    return ring ? ring->LinePoint() : nullptr;
}

void TailLineVisualController::SetTailTarget() {
    isActive = true;
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetEnabled(true);
}

void TailLineVisualController::DropTailTarget() {
    isActive = false;
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetEnabled(false);
}

void TailLineVisualController::Start() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    line->SetStartWidth(lineWidth);
    line->SetEndWidth(lineWidth);
    // Update writes indices 0 and 1, so both points must exist before it runs.
    line->SetPositionCount(2);
    line->SetUseWorldSpace(true);
}

void TailLineVisualController::Update() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!isActive || !line) return;
    // The ends are written independently: a missing point leaves its end where it last was while
    // the other keeps moving.
    if (const engine::Transform* from = RingLinePoint()) line->SetPosition(0, from->position());
    if (const engine::Transform* to = characterPoint.get()) line->SetPosition(1, to->position());
}

}  // namespace Brawnex::Characters
