#pragma once
// WindowPointsDataHolder: the classroom window's points, where the robot
// teacher carries a fighter (initialize), drops one out of the window
// (success) or lets one fall short (failed). Main thread.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Brawnex::World {

class WindowPointsDataHolder final : public engine::MonoBehaviour {
public:
    // A uniformly random point of the list; null (with an error) when it is empty.
    engine::Transform* GetRandomInitializePoint() const;
    engine::Transform* GetRandomSuccessDropPoint() const;
    engine::Transform* GetRandomFailedDropPoint() const;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("initializePoints", initializePoints);
        v("successDropPoints", successDropPoints);
        v("failedDropPoints", failedDropPoints);
    }

    std::vector<engine::Ref<engine::Transform>> initializePoints;
    std::vector<engine::Ref<engine::Transform>> successDropPoints;
    std::vector<engine::Ref<engine::Transform>> failedDropPoints;
};

}  // namespace Brawnex::World
