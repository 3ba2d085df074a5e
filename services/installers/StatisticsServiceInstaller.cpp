/*
 * Binds one StatisticsService under its interfaces and itself; being eager, it exists even when no
 * other object requests it.
 */
#include "services/installers/StatisticsServiceInstaller.h"

#include "engine/di/DiContainer.h"
#include "services/battle/IBattleService.h"
#include "services/battle/StatisticsService.h"
#include "services/save/IPreferenceManager.h"

namespace Brawnex::Services {

void StatisticsServiceInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<StatisticsService>().AsSingle().NonLazy();
}

}  // namespace Brawnex::Services
