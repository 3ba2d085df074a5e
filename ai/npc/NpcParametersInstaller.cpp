/*
 * Binds the three settings objects held by the installer as single instances, so code resolving
 * those types from its container receives the configured values.
 */
#include "ai/npc/NpcParametersInstaller.h"

#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

namespace Brawnex::AI {

void NpcParametersInstaller::InstallBindings() {
    Container().Bind<NpcCharactersData>().FromInstance(npcCharactersData).AsSingle();
    Container().Bind<SharkParameters>().FromInstance(sharkParameters).AsSingle();
    Container().Bind<RobotTeacherParameters>().FromInstance(robotTeacherParameters).AsSingle();
}

}  // namespace Brawnex::AI
