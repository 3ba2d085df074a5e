#pragma once
// GameSettingsInstaller: the fighter settings asset the game scene carries
// (settings/GameSettingsInstaller.json). It binds, as instances into the scene
// container, the fighter template with the five fighter kinds' tuning, the
// damage-collider thresholds of the fighter's body, the special abilities'
// tuning and the computer fighters' skin odds.

#include "engine/di/ScriptableObjectInstaller.h"
#include "fighters/ColliderParameters.h"
#include "fighters/abilities/SpecialAbilitiesSettings.h"
#include "fighters/installers/PlayerInstaller.h"
#include "fighters/parameters/CharacterAiSkinsSettings.h"

namespace Brawnex::Characters {

class GameSettingsInstaller : public engine::ScriptableObjectInstaller {
public:
    PlayerInstaller::Settings PlayerSettings;
    ColliderParameters characterColliderParameters;
    SpecialAbilitiesSettings specialAbilitiesSettings;
    CharacterAiSkinsSettings characterAiSkinsSettings;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("PlayerSettings", PlayerSettings);
        v("characterColliderParameters", characterColliderParameters);
        v("specialAbilitiesSettings", specialAbilitiesSettings);
        v("characterAiSkinsSettings", characterAiSkinsSettings);
    }
};

}  // namespace Brawnex::Characters
