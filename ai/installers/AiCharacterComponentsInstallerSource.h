#pragma once
// The AI layer's share of every fighter's building: the arena's AI state,
// pre-bound for every fighter (an arena's installer may bind its own
// subclass), and the components installers of the computer fighters and the
// two walking tutorial bots.

#include "ai/installers/AiCharacterComponentsInstaller.h"
#include "ai/locations/AiCharacterLocationActivityState.h"
#include "fighters/factory/ICharacterComponentsInstallerSource.h"

namespace Brawnex::Characters {

class AiCharacterComponentsInstallerSource final : public ICharacterComponentsInstallerSource {
public:
    void InstallPreBindings(engine::DiContainer& container) override {
        container.Bind<AiCharacterLocationActivityState>().AsSingle();
    }

    bool InstallComponentsInstaller(CharacterType characterType,
                                    engine::DiContainer& container) override {
        switch (characterType) {
            case CharacterType::PlayerAI:
                container.Install<AiCharacterComponentsInstaller>();
                return true;
            case CharacterType::TutorialWeakWalkingAI:
                container.Install<AiWeakTutorialCharacterComponentsInstaller>();
                return true;
            case CharacterType::TutorialStrongWalkingAI:
                container.Install<AiStrongTutorialCharacterComponentsInstaller>();
                return true;
            default:
                return false;
        }
    }
};

}  // namespace Brawnex::Characters
