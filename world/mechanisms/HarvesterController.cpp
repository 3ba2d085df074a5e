/*
 * Moves a machine from way point to way point, keeping the index of the point behind it and of the
 * one ahead. Update steps towards the point ahead, turns the machine along the way it has come
 * from the point behind, and then advances both indices if the point ahead is close enough.
 * Initialize must succeed first, since valid_ guards every use of the indices.
 */
#include "world/mechanisms/HarvesterController.h"

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"

namespace Brawnex::World {

void HarvesterController::Start() {
    Initialize();
}

void HarvesterController::Initialize() {
    const int count = static_cast<int>(movePoints.size());
    valid_ = false;
    isMoving_ = false;
    // Rejected before any indexing, because PointPosition does not check its index.
    if (count == 0 || startPointIndex < 0 || startPointIndex >= count || !harvesterTransform) {
        engine::Debug::LogError("HarvesterController: start point " +
                                std::to_string(startPointIndex) + " is not one of the " +
                                std::to_string(count) + " move points");
        return;
    }
    valid_ = true;
    currentPointIndex = startPointIndex;
    nextPointIndex = After(startPointIndex);
    harvesterTransform->SetPosition(PointPosition(startPointIndex));
    isMoving_ = moveOnStart;
}

// Wraps at the end: with four points, 3 is followed by 0. A single point follows itself.
int HarvesterController::After(int index) const {
    return index + 1 >= static_cast<int>(movePoints.size()) ? 0 : index + 1;
}

engine::Vector3 HarvesterController::PointPosition(int index) const {
    const auto& point = movePoints[static_cast<std::size_t>(index)];
    // An empty slot in the list counts as the world origin.
    return point ? point->position() : engine::Vector3{};
}

engine::Vector3 HarvesterController::MoveVector() const {
    if (!valid_) return {};
    const engine::Vector3 d = harvesterTransform->position() - PointPosition(currentPointIndex);
    return d.magnitude() <= 0.00001f ? engine::Vector3{} : d / d.magnitude();
}

bool HarvesterController::IsChangePointByDistanceSquare() const {
    if (!valid_) return false;
    // Comparing squares saves a root: 0.1 m is tested as 0.01. The comparison is strict, so a
    // distance of 0 would never count as reached.
    return (harvesterTransform->position() - PointPosition(nextPointIndex)).sqrMagnitude() <
           changePointDistance * changePointDistance;
}

void HarvesterController::UpdateCurrentPointIndex() {
    if (valid_) currentPointIndex = After(currentPointIndex);
}

void HarvesterController::UpdateNextPointIndex() {
    if (valid_) nextPointIndex = After(currentPointIndex);
}

void HarvesterController::Update() {
    if (!isMoving_ || !valid_ || !harvesterTransform) return;
    engine::Transform* machine = harvesterTransform.get();
    const float dt = engine::Time::deltaTime();
    // MoveTowards stops at the point instead of overshooting. At 2 m/s a frame of 0.02 s covers
    // 0.04 m.
    machine->SetPosition(engine::Vector3::MoveTowards(machine->position(),
                                                      PointPosition(nextPointIndex),
                                                      moveSpeed * dt));
    // Read after the step, since a machine still standing on its start point has no direction yet.
    const engine::Vector3 way = MoveVector();
    const engine::Quaternion target = way == engine::Vector3{}
                                          ? engine::Quaternion::identity()
                                          : engine::Quaternion::LookRotation(way);
    machine->SetRotation(
        engine::Quaternion::RotateTowards(machine->rotation(), target, rotationSpeed * dt));
    if (IsChangePointByDistanceSquare()) {
        // The order matters: the next index is derived from the current one just advanced.
        UpdateCurrentPointIndex();
        UpdateNextPointIndex();
    }
}

}  // namespace Brawnex::World
