/*
 * Publishes the camera template and the state settings held by this asset as container bindings.
 */
#include "world/camera/CameraSettingsInstaller.h"

#include "engine/di/DiContainer.h"

namespace Brawnex {

void CameraSettingsInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    // Every binding is keyed by a different nested Settings type, so the six stay distinct
    // although the structs share a name.
    c.Bind<CameraInstaller::Settings>().FromInstance(cameraTemplate);
    c.Bind<CameraStateMenuScreens::Settings>().FromInstance(mainMenuSettings);
    c.Bind<CameraStateGameplay::Settings>().FromInstance(gameplaySettings);
    c.Bind<CameraStateMainScreen::Settings>().FromInstance(cameraStateMainScreenSettings);
    c.Bind<CameraStateCompleteBattle::Settings>().FromInstance(cameraStateCompleteBattleSettings);
    c.Bind<CameraStateSlowMoEffect::Settings>().FromInstance(cameraStateSlowMoEffectSettings);
}

}  // namespace Brawnex
