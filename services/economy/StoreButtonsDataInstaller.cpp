/*
 * Binds each price table under its own dictionary type; their differing key and data types keep
 * the two bindings apart.
 */
#include "services/economy/StoreButtonsDataInstaller.h"

#include "engine/di/BindingBuilder.h"

namespace Brawnex {

void StoreButtonsDataInstaller::InstallBindings() {
    Container().Bind<CoinsButtonsTable>().FromInstance(coinsButtons).AsSingle().NonLazy();
    Container().Bind<RouletteTable>().FromInstance(roulettes).AsSingle().NonLazy();
}

}  // namespace Brawnex
