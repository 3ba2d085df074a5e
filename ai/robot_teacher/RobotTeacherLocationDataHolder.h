#pragma once
// RobotTeacherLocationDataHolder: the classroom's robot teacher data, bound
// into every fighter's and NPC's sub-container as the single
// IDataHoldable<RobotTeacherMovePointsData>.

#include "ai/npc/NpcLocationDataHolder.h"
#include "ai/robot_teacher/RobotTeacherMovePointsData.h"

namespace Brawnex::AI {

class RobotTeacherLocationDataHolder final
    : public NpcLocationDataHolder<RobotTeacherMovePointsData> {};

}  // namespace Brawnex::AI
