#pragma once
// RobotTeacherComponentsInstaller: the robot teacher kind's share of the NPC
// factory. For a robot teacher it binds the new RobotTeacherControl as the
// entity and the holder of its records, then the robot's brain with its six
// states (idle first) and its twelve components, and the player's base
// parameters. Bound in the game scene by NpcInstaller.

#include "ai/npc/INpcBindingsSource.h"
#include "engine/di/Inject.h"
#include "fighters/installers/PlayerInstaller.h"

namespace Brawnex::AI {

class RobotTeacherComponentsInstaller final : public INpcBindingsSource {
public:
    using Inject = engine::InjectCtor<const Characters::PlayerInstaller::Settings&>;
    explicit RobotTeacherComponentsInstaller(
        const Characters::PlayerInstaller::Settings& playerSettings)
        : playerSettings(playerSettings) {}

    bool InstallNpcBindings(NpcType npcType, NpcCharacterControl& control,
                            engine::DiContainer& container) override;

private:
    const Characters::PlayerInstaller::Settings& playerSettings;
};

}  // namespace Brawnex::AI
