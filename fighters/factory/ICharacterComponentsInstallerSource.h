#pragma once
// What one layer adds to the building of fighters. The fighter factory asks
// every source bound in its container (ResolveAll): each may pre-bind what all
// fighters' sub-containers need, and installs the components installer of the
// fighter kinds it provides. The fighters layer provides the player's; the AI
// layer, which the fighters layer cannot see, provides the computer fighters'
// and the brains' arena state.

#include "fighters/contracts/CharacterType.h"

namespace engine {
class DiContainer;
}

namespace Brawnex::Characters {

class ICharacterComponentsInstallerSource {
public:
    virtual ~ICharacterComponentsInstallerSource() = default;

    /// Binds into a new fighter's sub-container before the arena's installers run.
    virtual void InstallPreBindings(engine::DiContainer& /*container*/) {}
    /// Installs the components installer of `characterType` into `container`;
    /// false, binding nothing, when this source has none for that kind.
    virtual bool InstallComponentsInstaller(CharacterType characterType,
                                            engine::DiContainer& container) = 0;
};

}  // namespace Brawnex::Characters
