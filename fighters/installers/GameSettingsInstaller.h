#pragma once
// GameSettingsInstaller: the fighter settings asset the game scene carries
// (settings/GameSettingsInstaller.json). It binds, as instances into the scene
// container, the fighter template with the five fighter kinds' tuning, the
// computer fighters' behaviour tuning per kind and their difficulty per
// league, the battle HUD's templates, the damage-collider thresholds of the
// fighter's body, the special abilities' tuning and the computer fighters' skin
// odds.

#include "ai/contracts/AiInputParameters.h"
#include "ai/contracts/AiLeaguePowerTable.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "fighters/abilities/SpecialAbilitiesSettings.h"
#include "fighters/contracts/CharacterType.h"
#include "fighters/installers/GameplayRuntimeUiElements.h"
#include "fighters/installers/PlayerInstaller.h"
#include "fighters/parameters/CharacterAiSkinsSettings.h"
#include "fighters/parameters/ColliderParameters.h"

namespace Brawnex::Characters {

class GameSettingsInstaller : public engine::ScriptableObjectInstaller {
public:
    using AiInputParametersByType =
        Module::General::SerializableDictionary<CharacterType, AiInputParameters>;

    PlayerInstaller::Settings PlayerSettings;
    /// The battle HUD's templates.
    GameplayRuntimeUiElements gameplayRuntimeUiSettings;
    AiInputParameters aiInputParameters;
    ColliderParameters characterColliderParameters;
    SpecialAbilitiesSettings specialAbilitiesSettings;
    AiLeaguePowerTable aiLeaguePowerTable;
    CharacterAiSkinsSettings characterAiSkinsSettings;
    /// Entries for PlayerAI and the two walking tutorial bots.
    AiInputParametersByType aiInputParametersByType;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("PlayerSettings", PlayerSettings);
        v("gameplayRuntimeUiSettings", gameplayRuntimeUiSettings);
        v("aiInputParameters", aiInputParameters);
        v("characterColliderParameters", characterColliderParameters);
        v("specialAbilitiesSettings", specialAbilitiesSettings);
        v("aiLeaguePowerTable", aiLeaguePowerTable);
        v("characterAiSkinsSettings", characterAiSkinsSettings);
        v("aiInputParametersByType", aiInputParametersByType);
    }
};

}  // namespace Brawnex::Characters
