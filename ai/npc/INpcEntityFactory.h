#pragma once
// Builds one NPC hazard from its template under a parent transform: the NPC
// spawner's way to the NPC factory.

#include "ai/contracts/npc/NpcType.h"
#include "engine/core/Fwd.h"

namespace Brawnex::AI {

template <class TProduct>
class INpcEntityFactory {
public:
    virtual ~INpcEntityFactory() = default;
    /// The new NPC, injected; null (logged) when the template cannot be copied.
    virtual TProduct* Create(const TProduct& npcTemplate, engine::Transform* parent,
                             NpcType npcType) = 0;
};

}  // namespace Brawnex::AI
