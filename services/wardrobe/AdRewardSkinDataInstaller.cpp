/*
 * Binds the authored record as a ready instance, so the container need not construct one.
 */
#include "services/wardrobe/AdRewardSkinDataInstaller.h"

#include "engine/di/DiContainer.h"

namespace Brawnex::Services::Wardrobe {

void AdRewardSkinDataInstaller::InstallBindings() {
    Container().Bind<AdRewardSkinData>().FromInstance(adRewardSkinData);
}

}  // namespace Brawnex::Services::Wardrobe
