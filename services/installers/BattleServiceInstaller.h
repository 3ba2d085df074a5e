#pragma once
// Scene installer of the battle: the battle controllers (a context creator and
// the statistics, made here), the battle service and the player's results
// controller, both single and eager behind their interfaces and themselves.
// The controllers are made by the installer, not the container, so they are
// injected later, in a zero-delay call of the Scheduler: until its next update
// the battle service hands out controllers whose dependencies are missing.

#include <memory>

#include "engine/di/MonoInstaller.h"

namespace engine {
class DiContainer;
}

namespace Brawnex {
class BattleContextCreatorController;
class BattleStatisticController;
}  // namespace Brawnex

namespace Brawnex::Services {

class BattleServiceInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override;

private:
    /// The deferred step: injects the two controllers, in order.
    void InjectBattleControllers();

    std::shared_ptr<BattleContextCreatorController> battleContextCreatorController;
    std::shared_ptr<BattleStatisticController> battleStatisticController;
    std::weak_ptr<engine::DiContainer> container;
};

}  // namespace Brawnex::Services
