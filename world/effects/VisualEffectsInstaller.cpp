/*
 * Loads the effect library by the name in the asset reference and binds it ahead of the service
 * whose constructor reads it.
 */
#include "world/effects/VisualEffectsInstaller.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Debug.h"
#include "world/effects/VisualEffectsService.h"

namespace Brawnex {

void VisualEffectsInstaller::InstallBindings() {
    std::shared_ptr<VisualEffectsLibrary> library;
    if (visualEffectsLibrary)
        library = engine::Assets::Load<VisualEffectsLibrary>(visualEffectsLibrary.name());
    // Reached with an unset reference as well as with a failed load. The blank instance bound
    // instead has no templates, so the service still gets a library.
    if (!library) {
        engine::Debug::LogError(
            "VisualEffectsInstaller: the visual effects library is missing; no effects are shown");
        library = engine::Assets::CreateInstance<VisualEffectsLibrary>();
    }
    Container().Bind<VisualEffectsLibrary>().FromInstance(library).AsSingle().NonLazy();
    Container().Bind<IVisualEffectService>().To<VisualEffectsService>().AsSingle().NonLazy();
}

}  // namespace Brawnex
