#pragma once
// CharacterFactory: builds each fighter in a sub-container of its own, so
// that every fighter has its own single instances of its twenty components.
// The sub-container gets the pre-bindings of every installer source and of
// the loaded scenes' SubSceneMonoInstallers (the arena's traps manager
// reaches every fighter this way), the scene's tick registries, the new
// entity under its eight contracts, the fighter's kind and the components
// installer of that kind. Bound by PlayerInstaller in the game scene.
//
// Main thread.

#include <memory>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/InitializableManager.h"
#include "engine/di/Inject.h"
#include "engine/di/TickableManager.h"
#include "fighters/CharacterControl.h"
#include "fighters/factory/ICharacterComponentsInstallerSource.h"
#include "fighters/factory/ICharacterEntityFactory.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

class CharacterFactory final : public ICharacterEntityFactory<CharacterControl> {
public:
    using Inject = engine::InjectCtor<engine::DiContainer&, IBattleService&,
                                      engine::TickableManager&, engine::InitializableManager&>;
    CharacterFactory(engine::DiContainer& container, IBattleService& battleService,
                     engine::TickableManager& tickableManager,
                     engine::InitializableManager& initializableManager)
        : container(container),
          battleService(battleService),
          tickableManager(tickableManager),
          initializableManager(initializableManager) {}

    /// A copy of the template under the point's transform, injected from its
    /// own sub-container, authorised with the battle service and turned to the
    /// point's yaw. Null, with the copy destroyed, when its kind has no
    /// components installer or its components cannot be built (logged).
    CharacterControl* Create(const CharacterControl& characterTemplate, CharacterSpawnPoint& parent,
                             CharacterType characterType) override;

private:
    /// Installs the kind's components installer; false (logged) when none.
    bool InstallComponentsInstaller(
        CharacterType characterType, engine::DiContainer& subContainer,
        const std::vector<std::shared_ptr<ICharacterComponentsInstallerSource>>& sources);

    engine::DiContainer& container;
    IBattleService& battleService;
    engine::TickableManager& tickableManager;
    engine::InitializableManager& initializableManager;
};

}  // namespace Brawnex::Characters
