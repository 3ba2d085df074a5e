/*
 * Binds the reward table, the controller that draws from it and one handler for each of the two
 * reward classes. The controller receives the table through its Inject list, so the
 * RewardDictionary binding is needed before the controller can be built.
 */
#include "services/roulette/RouletteScriptableInstaller.h"

#include "engine/di/BindingBuilder.h"
#include "services/roulette/CurrencyRouletteRewardHandler.h"
#include "services/roulette/RouletteRewardGenerationController.h"
#include "services/roulette/SkinRouletteRewardHandler.h"

namespace Brawnex::Roulette {

void RouletteScriptableInstaller::InstallBindings() {
    // The copy shares the authored reward objects with this asset.
    Container().Bind<RewardDictionary>().FromInstance(rewards).AsSingle();
    Container()
        .Bind<IRouletteRewardGenerationController>()
        .To<RouletteRewardGenerationController>()
        .AsSingle();
    // Handlers are bound by their exact IRouletteRewardHandler<T>, so a new reward class needs a
    // binding of its own.
    Container()
        .Bind<IRouletteRewardHandler<CurrencyReward>>()
        .To<CurrencyRouletteRewardHandler>()
        .AsSingle();
    Container()
        .Bind<IRouletteRewardHandler<SkinReward>>()
        .To<SkinRouletteRewardHandler>()
        .AsSingle();
}

}  // namespace Brawnex::Roulette
