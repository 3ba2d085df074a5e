/*
 * Binds IPreferenceManager to the PreferenceManager component already placed in the scene, rather
 * than constructing a second one.
 */
#include "services/installers/PreferenceInstaller.h"

#include "engine/di/BindingBuilder.h"
#include "services/save/PreferenceManager.h"

namespace Brawnex::Services {

void PreferenceInstaller::InstallBindings() {
    Container()
        .Bind<IPreferenceManager>()
        .To<PreferenceManager>()
        .FromComponentInHierarchy(true)
        .AsSingle();
}

}  // namespace Brawnex::Services
