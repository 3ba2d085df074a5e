#pragma once
// The headless match's stand-in for touch input: the player's fighter is
// built with a computer fighter's brain, states and attack, and keeps the
// player's tuning, upgrades, skin and nickname. MatchAutopilot::Install puts
// its installer source ahead of the game scene's, so the fighter factory asks
// it first for the player's kind and the other sources for the rest.
//
// Main thread.

#include "fighters/factory/ICharacterComponentsInstallerSource.h"

namespace Brawnex::App {

class MatchAutopilot final : public Characters::ICharacterComponentsInstallerSource {
public:
    bool InstallComponentsInstaller(Characters::CharacterType characterType,
                                    engine::DiContainer& container) override;

    /// Binds the autopilot first among `container`'s installer sources.
    static void Install(engine::DiContainer& container);
};

}  // namespace Brawnex::App
