#pragma once
// ElementSpawner: a pool of road elements running from startPoint to
// endPoint in `duration` seconds, all at one speed. The kinds decide when the
// next inactive element is sent off (SpawnNextElement). A kind's constructor
// calls Initialize first, which sets the elements already on the road moving
// from where they stand. Main thread only; owned by the road controller.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "world/mechanisms/MapMovingElement.h"

namespace Brawnex::World {

class ElementSpawner {
public:
    ElementSpawner(engine::Transform* startPoint, engine::Transform* endPoint,
                   std::vector<engine::Transform*> elements, float duration);
    virtual ~ElementSpawner();
    ElementSpawner(const ElementSpawner&) = delete;
    ElementSpawner& operator=(const ElementSpawner&) = delete;

    /// Every frame.
    virtual void OnUpdate() = 0;
    /// Each active element moves on from where it stands to endPoint over
    /// `duration` x its distance share, then OnElementInitialized.
    virtual void Initialize();
    virtual void OnElementSpawn(MapMovingElement& element) = 0;
    virtual void OnElementInitialized(MapMovingElement& element) = 0;

    /// Distance from startPoint to endPoint, computed once (m).
    float EdgeOfTheMapDistance();
    /// 1 - distance(startPoint, position) / EdgeOfTheMapDistance: the share
    /// of the run still ahead of an element on the line.
    float GetDistancePercent(const engine::Vector3& position);
    /// Sends a uniformly chosen inactive element from startPoint; nothing
    /// when every element is out.
    void SpawnNextElement();
    void ReInitializePoints(engine::Transform* start, engine::Transform* end);
    /// Switches every element off.
    void DeInitialize();

    const std::vector<MapMovingElement>& Elements() const { return elements; }

protected:
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    /// Built once: the elements' addresses stay put.
    std::vector<MapMovingElement> elements;
    /// Seconds of a whole run.
    float duration = 0.0f;
    /// 0: not computed yet.
    float edgeOfTheMapDistance = 0.0f;

    engine::Vector3 StartPosition() const;
    engine::Vector3 EndPosition() const;
};

/// Scenery: one element at random intervals in [minSpawnTime, maxSpawnTime]
/// seconds; the first on the first frame.
class EnvironmentsSpawner final : public ElementSpawner {
public:
    EnvironmentsSpawner(engine::Transform* startPoint, engine::Transform* endPoint,
                        std::vector<engine::Transform*> elements, float duration,
                        float minSpawnTime, float maxSpawnTime);
    void OnUpdate() override;
    void OnElementSpawn(MapMovingElement& element) override;
    void OnElementInitialized(MapMovingElement&) override {}

    float nextSpawnTime = 0.0f;
    float spawnTime = 0.0f;
    float minSpawnTime = 0.0f;
    float maxSpawnTime = 0.0f;
};

/// The ground: a new tile once the last one has moved the spacing of tiles 0
/// and 1, less OVERLAY_GROUND_PFFSET, from startPoint, so the tiles overlap.
class GroundSpawner final : public ElementSpawner {
public:
    static constexpr float OVERLAY_GROUND_PFFSET = 5.0f;

    /// Needs at least two tiles; with fewer it logs an error and never spawns.
    GroundSpawner(engine::Transform* startPoint, engine::Transform* endPoint,
                  std::vector<engine::Transform*> elements, float duration);
    void OnUpdate() override;
    void OnElementSpawn(MapMovingElement& element) override { lastSpawnedElement = &element; }
    void OnElementInitialized(MapMovingElement& element) override;

    float SpawnDistance() const { return spawnDistance; }

private:
    MapMovingElement* lastSpawnedElement = nullptr;
    float spawnDistance = 0.0f;
};

/// Rocks: the next one once the last has left startPoint by its own width.
class RocksSpawner final : public ElementSpawner {
public:
    RocksSpawner(engine::Transform* startPoint, engine::Transform* endPoint,
                 std::vector<engine::Transform*> elements, float duration);
    void OnUpdate() override;
    void OnElementSpawn(MapMovingElement& element) override { lastSpawnedElement = &element; }
    /// The active element nearest startPoint becomes the last spawned one.
    void OnElementInitialized(MapMovingElement& element) override;

private:
    MapMovingElement* lastSpawnedElement = nullptr;
    float smallestDistance;
};

/// Spawns nothing.
class CenterRockElementSpawner final : public ElementSpawner {
public:
    using ElementSpawner::ElementSpawner;
    void OnUpdate() override {}
    void OnElementSpawn(MapMovingElement&) override {}
    void OnElementInitialized(MapMovingElement&) override {}
};

}  // namespace Brawnex::World
