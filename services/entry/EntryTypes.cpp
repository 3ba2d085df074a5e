#include "services/entry/EntryTypes.h"

#include "engine/di/SceneInjectors.h"
#include "engine/reflect/TypeRegistry.h"
#include "services/entry/EntryPointGameLoadingController.h"
#include "services/entry/EntryPointGameSettingsController.h"
#include "services/entry/EntryPointServiceInstaller.h"

namespace Brawnex::Services {

void RegisterEntryTypes() {
    using engine::RegisterInjectableComponent;
    RegisterInjectableComponent<EntryPointServiceInstaller, engine::MonoInstaller>(
        "Brawnex.Services.EntryPointServiceInstaller");
    // The abstract base: a type only, so that scene references of it resolve;
    // the steps are injected by its Construct.
    engine::TypeRegistry::Instance().Register<EntryPointSceneController, engine::MonoBehaviour>(
        "Brawnex.Services.EntryPointSceneController");
    RegisterInjectableComponent<EntryPointGameSettingsController, EntryPointSceneController>(
        "Brawnex.Services.EntryPointGameSettingsController");
    RegisterInjectableComponent<EntryPointGameLoadingController, EntryPointSceneController>(
        "Brawnex.Services.EntryPointGameLoadingController");
}

}  // namespace Brawnex::Services
