#pragma once
// The player fighter's components installer: its stage record, then its
// twenty components with the player's tuning (its row of the components table
// is in the .cpp).

#include "engine/di/Inject.h"
#include "fighters/factory/ICharacterComponentsInstallerSource.h"
#include "fighters/installers/CharacterComponentsInstaller.h"
#include "fighters/installers/PlayerInstaller.h"

namespace Brawnex::Characters {

class PlayerCharacterComponentsInstaller final : public CharacterComponentsInstaller {
public:
    using Inject = engine::InjectCtor<const PlayerInstaller::Settings&, IBattleService&>;
    PlayerCharacterComponentsInstaller(const PlayerInstaller::Settings& settings,
                                       IBattleService& battleService)
        : CharacterComponentsInstaller(&battleService, settings.PlayerCharacterBaseParameters()) {}

    void InstallBindings() override;
};

/// The fighters layer's installer source: the player fighter's installer.
class PlayerCharacterComponentsInstallerSource final : public ICharacterComponentsInstallerSource {
public:
    bool InstallComponentsInstaller(CharacterType characterType,
                                    engine::DiContainer& container) override;
};

}  // namespace Brawnex::Characters
