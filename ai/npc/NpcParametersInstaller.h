#pragma once
// NpcParametersInstaller: the NPC settings (settings/NpcParametersInstaller.json)
// bound as instances in the game scene's container: the kinds' templates and
// the shark's and the robot teacher's tuning.

#include "ai/npc/NpcCharactersData.h"
#include "ai/robot_teacher/RobotTeacherParameters.h"
#include "ai/shark/SharkParameters.h"
#include "engine/di/ScriptableObjectInstaller.h"

namespace Brawnex::AI {

class NpcParametersInstaller final : public engine::ScriptableObjectInstaller {
public:
    NpcCharactersData npcCharactersData;
    SharkParameters sharkParameters;
    RobotTeacherParameters robotTeacherParameters;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("npcCharactersData", npcCharactersData);
        v("sharkParameters", sharkParameters);
        v("robotTeacherParameters", robotTeacherParameters);
    }
};

}  // namespace Brawnex::AI
