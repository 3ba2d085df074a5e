/*
 * Switching the beam sets its line and both end effects together. While it is active, Update
 * redraws the line each frame from this object's position to endPosition and turns the two effects
 * to face each other.
 */
#include "world/traps/LaserBeamControl.h"

namespace Brawnex::Traps {

void LaserBeamControl::SetActiveLaserBeam(bool active) {
    isActive = active;
    for (engine::ParticleSystem* end : {laserBeamStart.get(), laserBeamEnd.get()}) {
        if (!end) continue;
        if (active)
            end->Play();
        else
            end->Stop();
    }
    if (engine::LineRenderer* line = laserBeam.get()) line->SetEnabled(active);
}

void LaserBeamControl::SetLaserBeamEndPosition(const engine::Vector3& point) {
    if (engine::Transform* end = endPosition.get()) end->SetPosition(point);
    // The end effect is moved here because Update only turns it, and GetLaserBeamPosition reads
    // its position.
    if (engine::ParticleSystem* end = laserBeamEnd.get()) end->transform()->SetPosition(point);
}

engine::Vector3 LaserBeamControl::GetLaserBeamPosition() const {
    if (const engine::ParticleSystem* end = laserBeamEnd.get()) return end->transform()->position();
    // Without an end effect the beam's own origin is returned, not endPosition.
    return transform()->position();
}

void LaserBeamControl::Update() {
    if (!isActive) return;
    const engine::Transform* end = endPosition.get();
    if (!end) return;
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 to = end->position();
    if (engine::LineRenderer* line = laserBeam.get()) {
        // Both indices need a point to write to; a line that already has more points keeps its
        // count.
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(START_POSITION_INDEX, from);
        line->SetPosition(END_POSITION_INDEX, to);
    }
    engine::ParticleSystem* start = laserBeamStart.get();
    if (start) start->transform()->LookAt(to);
    // Without a start effect the end effect faces the beam's origin instead.
    if (engine::ParticleSystem* finish = laserBeamEnd.get())
        finish->transform()->LookAt(start ? start->transform()->position() : from);
}

}  // namespace Brawnex::Traps
