/*
 * Binds the camera system and builds the camera itself from a template. CameraController's
 * constructor takes the camera and the state factory, which in turn takes the factories of the
 * states it can make, so creating the controller draws on the other bindings here.
 */
#include "world/camera/CameraInstaller.h"

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "services/battle/IBattleService.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraStateFactory.h"
#include "world/camera/CameraStateMenuScreens.h"

namespace Brawnex {

namespace {

/// The first camera of a new copy of the template; the scene owns it.
std::shared_ptr<engine::Camera> CopyCameraTemplate(engine::DiContainer& c) {
    // The Settings binding must exist by the time this runs, as its result is used directly.
    const auto settings = c.Resolve<CameraInstaller::Settings>();
    engine::GameObject* copy = c.InstantiatePrefab(settings->cameraTemplate);
    engine::Camera* camera = copy ? copy->GetComponentInChildren<engine::Camera>(true) : nullptr;
    // One test covers both a failed copy and a template without a camera, since a null copy also
    // gives a null camera.
    if (!camera) {
        engine::Debug::LogError("The camera template has no Camera");
        return nullptr;
    }
    // The aliasing constructor with an empty owner gives a non-null pointer with a use count of 0
    // that deletes nothing when released. An ordinary shared_ptr would delete a camera that
    // belongs to the scene.
    return std::shared_ptr<engine::Camera>(std::shared_ptr<void>(), camera);
}

}  // namespace

void CameraInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.BindInterfacesAndSelfTo<CameraController>().AsSingle().NonLazy();
    // AsSingle matters here, because each run of the method instantiates another copy of the
    // template.
    c.Bind<engine::Camera>().FromMethod(CopyCameraTemplate).AsSingle().NonLazy();
    c.Bind<CameraStateFactory>().AsSingle();
    c.BindFactory<CameraStateMenuScreens, CameraStateMenuScreens::Factory>()
        .Binding()
        .WhenInjectedInto<CameraStateFactory>();
    c.BindFactory<CameraStateGameplay, CameraStateGameplay::Factory>()
        .Binding()
        .WhenInjectedInto<CameraStateFactory>();
    c.BindFactory<CameraStateCompleteBattle, CameraStateCompleteBattle::Factory>()
        .Binding()
        .WhenInjectedInto<CameraStateFactory>();
    c.BindFactory<CameraStateMainScreen, CameraStateMainScreen::Factory>()
        .Binding()
        .WhenInjectedInto<CameraStateFactory>();
    c.BindFactory<CameraStateSlowMoEffect, CameraStateSlowMoEffect::Factory>()
        .Binding()
        .WhenInjectedInto<CameraStateFactory>();
}

}  // namespace Brawnex
