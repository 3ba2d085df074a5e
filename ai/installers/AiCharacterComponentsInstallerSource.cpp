/*
 * Pre-binds the arena's AI state, then maps a computer fighter's character type to the installer
 * that binds its components.
 */
#include "ai/installers/AiCharacterComponentsInstallerSource.h"

#include "ai/installers/AiCharacterComponentsInstaller.h"
#include "ai/locations/AiCharacterLocationActivityState.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

namespace Brawnex::Characters {

void AiCharacterComponentsInstallerSource::InstallPreBindings(engine::DiContainer& container) {
    container.Bind<AiCharacterLocationActivityState>().AsSingle();
}

// The result tells the caller whether this source handled the type: TutorialWeakWalkingAI runs the
// weak bot's installer and gives true.
bool AiCharacterComponentsInstallerSource::InstallComponentsInstaller(
    CharacterType characterType, engine::DiContainer& container) {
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
            // Nothing has been installed in the container for a type not listed above.
            return false;
    }
}

}  // namespace Brawnex::Characters
