/*
 * Sets up the battle's controllers and services in two phases. InstallBindings creates the
 * controllers, hands them to the container and queues a call; InjectBattleControllers then fills
 * in their dependencies. The member pointers link the phases, because they refer to the same
 * objects the container received.
 */
#include "services/installers/BattleServiceInstaller.h"

#include "engine/di/DiContainer.h"
#include "services/battle/BattleContextCreatorController.h"
#include "services/battle/BattleService.h"
#include "services/battle/BattleStatisticController.h"
#include "services/battle/PlayerCharacterBattleResultsController.h"
#include "services/economy/ICurrencyService.h"
#include "services/time/Scheduler.h"

namespace Brawnex::Services {

void BattleServiceInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    battleContextCreatorController = std::make_shared<BattleContextCreatorController>();
    battleStatisticController = std::make_shared<BattleStatisticController>();
    // Held weakly, so that the pending call does not keep the container alive.
    container = c.weak_from_this();
    // Bound as the interface, which has no inject methods: the container does
    // not inject them when it builds; the deferred step does.
    c.Bind<IBattleController>()
        .FromInstance(std::shared_ptr<IBattleController>(battleContextCreatorController))
        .AsSingle();
    c.Bind<IBattleController>()
        .FromInstance(std::shared_ptr<IBattleController>(battleStatisticController))
        .AsSingle();
    c.BindInterfacesAndSelfTo<BattleService>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<PlayerCharacterBattleResultsController>().AsSingle().NonLazy();
    Scheduler::CallMethodWithDelay(this, &BattleServiceInstaller::InjectBattleControllers, 0.0f,
                                   false);
}

void BattleServiceInstaller::InjectBattleControllers() {
    const std::shared_ptr<engine::DiContainer> c = container.lock();
    // The container may be destroyed before the queued call runs; there is then nothing left to
    // inject.
    if (!c) return;
    // The members keep the concrete types, through which the inject methods can be reached.
    c->Inject(*battleContextCreatorController);
    c->Inject(*battleStatisticController);
}

}  // namespace Brawnex::Services
