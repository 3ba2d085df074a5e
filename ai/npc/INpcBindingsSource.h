#pragma once
// What one NPC kind adds to the NPC factory: it binds the new NPC entity
// under its contracts and installs the kind's components installer. The
// factory asks every source bound in its container (ResolveAll), so a new
// kind (the robot teacher) adds a source of its own and the factory stays
// as it is.

#include "ai/contracts/npc/NpcType.h"

namespace engine {
class DiContainer;
}

namespace Brawnex::AI {

class NpcCharacterControl;

class INpcBindingsSource {
public:
    virtual ~INpcBindingsSource() = default;
    /// Binds `control` and its components into `container` when `npcType` is
    /// this source's kind; false, binding nothing, otherwise.
    virtual bool InstallNpcBindings(NpcType npcType, NpcCharacterControl& control,
                                    engine::DiContainer& container) = 0;
};

}  // namespace Brawnex::AI
