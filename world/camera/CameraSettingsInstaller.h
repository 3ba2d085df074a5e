/*
 * Carries the camera tuning from stored fields to the container: Fields pairs each member with a
 * key, and InstallBindings publishes the members.
 */
#pragma once
// The camera's settings asset (settings/CameraSettingsInstaller.json): the
// camera template and the settings of each camera state, each bound as an
// instance.

#include "engine/di/ScriptableObjectInstaller.h"
#include "world/camera/CameraInstaller.h"
#include "world/camera/CameraStateCompleteBattle.h"
#include "world/camera/CameraStateGameplay.h"
#include "world/camera/CameraStateMainScreen.h"
#include "world/camera/CameraStateMenuScreens.h"
#include "world/camera/CameraStateSlowMoEffect.h"

namespace Brawnex {

class CameraSettingsInstaller : public engine::ScriptableObjectInstaller {
public:
    // A struct with one field of the same name, so the template is visited under cameraTemplate
    // twice, once here and once inside Settings.
    CameraInstaller::Settings cameraTemplate;
    CameraStateMenuScreens::Settings mainMenuSettings;
    CameraStateGameplay::Settings gameplaySettings;
    // Settings of CameraStateMainScreen, the state that CameraStateFactory makes for
    // CameraStates::MenuScreens.
    CameraStateMainScreen::Settings cameraStateMainScreenSettings;
    CameraStateCompleteBattle::Settings cameraStateCompleteBattleSettings;
    CameraStateSlowMoEffect::Settings cameraStateSlowMoEffectSettings;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        // The base's fields are visited first. A new setting needs a member, a line below and a
        // binding in InstallBindings.
        ScriptableObjectInstaller::Fields(v);
        v("cameraTemplate", cameraTemplate);
        v("mainMenuSettings", mainMenuSettings);
        v("gameplaySettings", gameplaySettings);
        v("cameraStateMainScreenSettings", cameraStateMainScreenSettings);
        v("cameraStateCompleteBattleSettings", cameraStateCompleteBattleSettings);
        v("cameraStateSlowMoEffectSettings", cameraStateSlowMoEffectSettings);
    }
};

}  // namespace Brawnex
