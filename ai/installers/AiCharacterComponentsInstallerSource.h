#pragma once
// The AI layer's share of every fighter's building: the arena's AI state,
// pre-bound for every fighter (an arena's installer may bind its own
// subclass), and the components installers of the computer fighters and the
// two walking tutorial bots.

#include "fighters/factory/ICharacterComponentsInstallerSource.h"

namespace Brawnex::Characters {

class AiCharacterComponentsInstallerSource final : public ICharacterComponentsInstallerSource {
public:
    void InstallPreBindings(engine::DiContainer& container) override;
    bool InstallComponentsInstaller(CharacterType characterType,
                                    engine::DiContainer& container) override;
};

}  // namespace Brawnex::Characters
