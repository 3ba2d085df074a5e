#pragma once
// ElementSpawner: a pool of road elements running from startPoint to
// endPoint in `duration` seconds, all at one speed. The kinds decide when the
// next inactive element is sent off (SpawnNextElement). A kind's constructor
// calls Initialize first, which sets the elements already on the road moving
// from where they stand (EnvironmentsSpawner, GroundSpawner, RocksSpawner,
// CenterRockElementSpawner). Main thread only; owned by the road controller.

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

}  // namespace Brawnex::World
