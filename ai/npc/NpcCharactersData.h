#pragma once
// NpcCharactersData: the template of each NPC kind (a prefab whose root
// carries an NpcCharacterControl subclass), bound by NpcParametersInstaller.

#include "ai/contracts/npc/NpcType.h"
#include "ai/npc/NpcCharacterControl.h"
#include "engine/core/Ref.h"
#include "library/containers/SerializableDictionary.h"

namespace Brawnex::AI {

class NpcCharactersData {
public:
    using Templates =
        Module::General::SerializableDictionary<NpcType, engine::Ref<NpcCharacterControl>>;

    const Templates& npcCharacters() const { return npcCharacters_; }

    template <class V>
    void Fields(V& v) {
        v("npcCharacters", npcCharacters_);
    }

private:
    Templates npcCharacters_;
};

}  // namespace Brawnex::AI
