#include "world/mechanisms/ElementSpawner.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

namespace Brawnex::World {

// ---- ElementSpawner ----------------------------------------------------------------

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
    if (edge <= 0.0f) return 0.0f;
    return 1.0f - engine::Vector3::Distance(StartPosition(), position) / edge;
}

void ElementSpawner::SpawnNextElement() {
    std::vector<std::size_t> inactive;
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (!elements[i].IsElementActive()) inactive.push_back(i);
    if (inactive.empty()) return;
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

// ---- EnvironmentsSpawner -------------------------------------------------------------

EnvironmentsSpawner::EnvironmentsSpawner(engine::Transform* startPoint,
                                         engine::Transform* endPoint,
                                         std::vector<engine::Transform*> transforms,
                                         float duration, float minSpawnTime_, float maxSpawnTime_)
    : ElementSpawner(startPoint, endPoint, std::move(transforms), duration),
      minSpawnTime(minSpawnTime_),
      maxSpawnTime(maxSpawnTime_) {
    Initialize();
}

void EnvironmentsSpawner::OnUpdate() {
    spawnTime += engine::Time::deltaTime();
    if (spawnTime >= nextSpawnTime) SpawnNextElement();
}

void EnvironmentsSpawner::OnElementSpawn(MapMovingElement&) {
    spawnTime = 0.0f;
    nextSpawnTime = engine::Random::Range(minSpawnTime, maxSpawnTime);
}

// ---- GroundSpawner -------------------------------------------------------------------

GroundSpawner::GroundSpawner(engine::Transform* startPoint, engine::Transform* endPoint,
                             std::vector<engine::Transform*> transforms, float duration)
    : ElementSpawner(startPoint, endPoint, std::move(transforms), duration) {
    if (elements.size() < 2) {
        engine::Debug::LogError("GroundSpawner: the ground needs at least two tiles");
        return;
    }
    Initialize();
    if (!lastSpawnedElement) lastSpawnedElement = &elements.back();
    spawnDistance = engine::Vector3::Distance(elements[0].ElementPosition(),
                                              elements[1].ElementPosition()) -
                    OVERLAY_GROUND_PFFSET;
}

void GroundSpawner::OnElementInitialized(MapMovingElement&) {
    spawnDistance = engine::Vector3::Distance(elements[0].ElementPosition(),
                                              elements[1].ElementPosition()) /
                    2.0f;
}

void GroundSpawner::OnUpdate() {
    if (!lastSpawnedElement) return;
    if (engine::Vector3::Distance(StartPosition(), lastSpawnedElement->ElementPosition()) >=
        spawnDistance)
        SpawnNextElement();
}

// ---- RocksSpawner --------------------------------------------------------------------

RocksSpawner::RocksSpawner(engine::Transform* startPoint, engine::Transform* endPoint,
                           std::vector<engine::Transform*> transforms, float duration)
    : ElementSpawner(startPoint, endPoint, std::move(transforms), duration),
      smallestDistance(std::numeric_limits<float>::max()) {
    Initialize();
}

void RocksSpawner::OnElementInitialized(MapMovingElement& element) {
    const float d = engine::Vector3::Distance(StartPosition(), element.ElementPosition());
    if (d <= smallestDistance) {
        smallestDistance = d;
        lastSpawnedElement = &element;
    }
}

void RocksSpawner::OnUpdate() {
    if (lastSpawnedElement &&
        engine::Vector3::Distance(StartPosition(), lastSpawnedElement->ElementPosition()) <
            lastSpawnedElement->ElementSize().x)
        return;
    SpawnNextElement();
}

}  // namespace Brawnex::World
