/*
 * Binds the free-skin controller as one shared instance, built without waiting for a first request
 * so that its start-up check gets scheduled.
 */
#include "ui/screens/main_menu/AdRewardSkinControllerInstaller.h"

#include "engine/di/BindingBuilder.h"
#include "services/save/IPreferenceManager.h"
#include "services/time/RealtimeTimersControl.h"
#include "ui/screens/main_menu/AdRewardSkinController.h"

namespace Brawnex::UI {

void AdRewardSkinControllerInstaller::InstallBindings() {
    Container().Bind<AdRewardSkinController>().AsSingle().NonLazy();
}

}  // namespace Brawnex::UI
