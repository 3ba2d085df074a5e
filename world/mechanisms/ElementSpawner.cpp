/*
 * Runs a fixed pool of elements along a line, reusing those that are inactive. Initialize picks up
 * the elements already active and gives each a shortened run, while SpawnNextElement sends an idle
 * one over the full length. Both report to the derived class through a virtual hook, which is why
 * the derived constructor, not this one, has to call Initialize.
 */
#include "world/mechanisms/ElementSpawner.h"

#include "engine/core/Random.h"

namespace Brawnex::World {

ElementSpawner::ElementSpawner(engine::Transform* startPoint_, engine::Transform* endPoint_,
                               std::vector<engine::Transform*> transforms, float duration_)
    : startPoint(startPoint_), endPoint(endPoint_), duration(duration_) {
    elements.reserve(transforms.size());
    for (engine::Transform* t : transforms) elements.emplace_back(t);
}

ElementSpawner::~ElementSpawner() {
    // The moves call back into their elements.
    for (MapMovingElement& element : elements) element.tween.Kill();
}

engine::Vector3 ElementSpawner::StartPosition() const {
    const engine::Transform* t = startPoint.get();
    return t ? t->position() : engine::Vector3{};
}

engine::Vector3 ElementSpawner::EndPosition() const {
    const engine::Transform* t = endPoint.get();
    return t ? t->position() : engine::Vector3{};
}

void ElementSpawner::Initialize() {
    for (MapMovingElement& element : elements) {
        if (!element.IsElementActive()) continue;
        const engine::Vector3 at = element.ElementPosition();
        // Scaling the time by the remaining share keeps the speed equal: on a 100 m road with a
        // duration of 20 s, an element 25 m from the start gets 0.75 x 20 = 15 s for its 75 m.
        element.StartMovingOnStart(at, EndPosition(), duration * GetDistancePercent(at));
        OnElementInitialized(element);
    }
}

float ElementSpawner::EdgeOfTheMapDistance() {
    if (edgeOfTheMapDistance == 0.0f)
        edgeOfTheMapDistance = engine::Vector3::Distance(StartPosition(), EndPosition());
    return edgeOfTheMapDistance;
}

float ElementSpawner::GetDistancePercent(const engine::Vector3& position) {
    const float edge = EdgeOfTheMapDistance();
    // Coinciding points would divide by zero; the share is 0 instead.
    if (edge <= 0.0f) return 0.0f;
    return 1.0f - engine::Vector3::Distance(StartPosition(), position) / edge;
}

void ElementSpawner::SpawnNextElement() {
    std::vector<std::size_t> inactive;
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (!elements[i].IsElementActive()) inactive.push_back(i);
    if (inactive.empty()) return;
    // Relies on the integer Range leaving out its upper bound: with three idle elements the pick
    // must be 0, 1 or 2.
    MapMovingElement& element =
        elements[inactive[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(inactive.size())))]];
    element.StartMoving(StartPosition(), EndPosition(), duration);
    OnElementSpawn(element);
}

void ElementSpawner::ReInitializePoints(engine::Transform* start, engine::Transform* end) {
    startPoint = start;
    endPoint = end;
}

void ElementSpawner::DeInitialize() {
    for (MapMovingElement& element : elements) element.DisableElement();
}

}  // namespace Brawnex::World
