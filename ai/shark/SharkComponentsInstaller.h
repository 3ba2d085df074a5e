#pragma once
// SharkComponentsInstaller: the shark kind's share of the NPC factory. For a
// shark it binds the new SharkControl as the entity and the holder of its
// records, then the shark's brain and its four states (swim first), its
// motion, jaws, hop, animation and attack, the fighters' raycast, and the
// player's base parameters. Bound in the game scene by NpcInstaller.

#include "ai/npc/INpcBindingsSource.h"
#include "engine/di/Inject.h"
#include "fighters/installers/PlayerInstaller.h"

namespace Brawnex::AI {

class SharkComponentsInstaller final : public INpcBindingsSource {
public:
    using Inject = engine::InjectCtor<const Characters::PlayerInstaller::Settings&>;
    explicit SharkComponentsInstaller(const Characters::PlayerInstaller::Settings& playerSettings)
        : playerSettings(playerSettings) {}

    bool InstallNpcBindings(NpcType npcType, NpcCharacterControl& control,
                            engine::DiContainer& container) override;

private:
    const Characters::PlayerInstaller::Settings& playerSettings;
};

}  // namespace Brawnex::AI
