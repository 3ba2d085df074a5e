/*
 * Fills the container with interface-to-implementation bindings, so that code asking for one of
 * these interfaces need not name the concrete class behind it.
 */
#include "ai/installers/NpcInstaller.h"

#include "ai/installers/AiCharacterComponentsInstallerSource.h"
#include "ai/npc/NpcCharacterFactory.h"
#include "ai/robot_teacher/RobotTeacherComponentsInstaller.h"
#include "ai/shark/SharkComponentsInstaller.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

namespace Brawnex::Characters {

void NpcInstaller::InstallBindings() {
    Container()
        .Bind<ICharacterComponentsInstallerSource>()
        .To<AiCharacterComponentsInstallerSource>()
        .AsSingle();
    Container()
        .Bind<AI::INpcEntityFactory<AI::NpcCharacterControl>>()
        .To<AI::NpcCharacterFactory>()
        .AsSingle();
    // Two bindings share this interface, one for each NPC kind, so the interface alone does not
    // identify a single implementation.
    Container().Bind<AI::INpcBindingsSource>().To<AI::SharkComponentsInstaller>().AsSingle();
    Container()
        .Bind<AI::INpcBindingsSource>()
        .To<AI::RobotTeacherComponentsInstaller>()
        .AsSingle();
}

}  // namespace Brawnex::Characters
