#pragma once
// NpcParametersInstaller: the NPC settings (settings/NpcParametersInstaller.json)
// bound as instances in the game scene's container: the kinds' templates and
// the shark's tuning.

#include "ai/npc/NpcCharactersData.h"
#include "ai/shark/SharkParameters.h"
#include "engine/di/ScriptableObjectInstaller.h"

namespace Brawnex::AI {

class NpcParametersInstaller final : public engine::ScriptableObjectInstaller {
public:
    NpcCharactersData npcCharactersData;
    SharkParameters sharkParameters;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("npcCharactersData", npcCharactersData);
        v("sharkParameters", sharkParameters);
    }
};

}  // namespace Brawnex::AI
