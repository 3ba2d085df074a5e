#pragma once
// HarvesterController: drives a machine round a closed loop of way points at
// moveSpeed, turning it toward its way at most rotationSpeed degrees a
// second. A way point counts as reached within changePointDistance. What is
// dangerous about the machine lives on the machine. Scene events may stop and
// start it (SetIsMoving). Frame time is scaled game time. Main thread only.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Brawnex::World {

class HarvesterController final : public engine::MonoBehaviour {
public:
    /// Initialize.
    void Start() override;
    void Update() override;

    /// On the start point, heading for the one after it; an empty loop or a
    /// start point outside it is reported and the machine stays still.
    void Initialize();
    bool IsMoving() const { return isMoving_; }
    void SetIsMoving(bool value) { isMoving_ = value; }
    /// Unit vector from the current way point to the machine; zero when the
    /// machine is within 0.00001 of it.
    engine::Vector3 MoveVector() const;
    /// The machine is within changePointDistance of the next way point.
    bool IsChangePointByDistanceSquare() const;
    void UpdateCurrentPointIndex();
    void UpdateNextPointIndex();
    int CurrentPointIndex() const { return currentPointIndex; }
    int NextPointIndex() const { return nextPointIndex; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("harvesterTransform", harvesterTransform);
        v("startPointIndex", startPointIndex);
        v("movePoints", movePoints);
        v("moveOnStart", moveOnStart);
        v("moveSpeed", moveSpeed);
        v("rotationSpeed", rotationSpeed);
        v("changePointDistance", changePointDistance);
        v("sphereRadius", sphereRadius);
    }

    engine::Ref<engine::Transform> harvesterTransform;
    int startPointIndex = 0;
    /// In travel order; the last leads back to the first.
    std::vector<engine::Ref<engine::Transform>> movePoints;
    bool moveOnStart = true;
    /// m/s.
    float moveSpeed = 2.0f;
    /// Degrees a second.
    float rotationSpeed = 90.0f;
    /// m.
    float changePointDistance = 0.1f;
    /// Editor markers' radius (m); kept for data.
    float sphereRadius = 0.5f;

private:
    engine::Vector3 PointPosition(int index) const;
    int After(int index) const;

    int currentPointIndex = 0;
    int nextPointIndex = 0;
    bool isMoving_ = false;
    bool valid_ = false;
};

}  // namespace Brawnex::World
