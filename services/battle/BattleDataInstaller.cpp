/*
 * Binds the record held by this asset itself, so the asset's values are what the container hands
 * out.
 */
#include "services/battle/BattleDataInstaller.h"

#include "engine/di/DiContainer.h"

namespace Brawnex {

void BattleDataInstaller::InstallBindings() {
    Container().Bind<BattleOptions>().FromInstance(battleOptions);
}

}  // namespace Brawnex
