#pragma once
// MapMovingElement: one pooled scene object of the trucks road (a ground
// tile or a piece of scenery). Moving, it is switched on, slides from a start
// point to an end point at a steady pace and is switched off on arrival,
// ready to be used again. Active exactly when its scene object is. Main
// thread only; held by value in its spawner.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Fwd.h"
#include "engine/tween/Tween.h"

namespace Brawnex::World {

class MapMovingElement {
public:
    /// Looks the object's collider up (its bounds give ElementSize).
    explicit MapMovingElement(engine::Transform* transform);

    bool IsElementActive() const;
    engine::Vector3 ElementPosition() const;
    /// Size of the collider's world bounds; zero without one.
    engine::Vector3 ElementSize() const;
    /// StartMovingOnStart, only while the element is inactive.
    void StartMoving(const engine::Vector3& start, const engine::Vector3& end, float duration);
    /// Switches the object on at `start` and moves it to `end` over `duration`
    /// seconds, linearly; on arrival DisableElement.
    void StartMovingOnStart(const engine::Vector3& start, const engine::Vector3& end,
                            float duration);
    /// Switches the object off and ends its move.
    void DisableElement();

    engine::Ref<engine::Transform> movingElementTransform;
    /// Kept for data; nothing reads it.
    engine::Vector3 elementSize;
    engine::Ref<engine::Collider> meshCollider;
    engine::Tween tween;
};

}  // namespace Brawnex::World
