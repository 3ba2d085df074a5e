#pragma once
// RobotTeacherMovePointsData: the classroom's points for the robot teacher:
// the desk it faces while cleaning, the look points of a search, and the
// windows it throws fighters out of.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/props/WindowPointsDataHolder.h"

namespace Brawnex::AI {

struct RobotTeacherMovePointsData {
    engine::Ref<engine::Transform> deskTransform;
    std::vector<engine::Ref<engine::Transform>> movePoints;
    std::vector<engine::Ref<World::WindowPointsDataHolder>> windowDataHolders;

    engine::Transform* DeskTransform() const { return deskTransform.get(); }
    const std::vector<engine::Ref<engine::Transform>>& MovePoints() const { return movePoints; }
    const std::vector<engine::Ref<World::WindowPointsDataHolder>>& WindowDataHolders() const {
        return windowDataHolders;
    }

    template <class V>
    void Fields(V& v) {
        v("deskTransform", deskTransform);
        v("movePoints", movePoints);
        v("windowDataHolders", windowDataHolders);
    }
};

}  // namespace Brawnex::AI
