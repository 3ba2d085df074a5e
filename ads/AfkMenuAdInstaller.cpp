/*
 * Binds the idle parameters and the controller, whose constructor starts the timer, so no other
 * code has to request it.
 */
#include "ads/AfkMenuAdInstaller.h"

#include "ads/AfkMenuAdController.h"
#include "engine/di/BindingBuilder.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Services::Ads {

void AfkMenuAdInstaller::InstallBindings() {
    Container().Bind<AfkMenuParameters>().FromInstance(afkMenuParameters).AsSingle();
    Container().Bind<AfkMenuAdController>().AsSingle().NonLazy();
}

}  // namespace Brawnex::Services::Ads
