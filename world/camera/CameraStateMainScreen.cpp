/*
 * Poses the camera once, on Initialize; LateTick stays the empty base one, so nothing here moves
 * it again.
 */
#include "world/camera/CameraStateMainScreen.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Brawnex {

CameraStateMainScreen::CameraStateMainScreen(const Settings& settings)
    : MainCameraState(settings.fieldOfView), settings(settings) {}

void CameraStateMainScreen::Initialize(engine::Camera* camera) {
    // Must come first: SetCamera reads the mainCamera stored here and does nothing when it is
    // null.
    MainCameraState::Initialize(camera);
    SetCamera();
}

void CameraStateMainScreen::SetCamera() {
    if (engine::Camera* camera = mainCamera.get())
        camera->transform()->SetPositionAndRotation(engine::Vector3::zero(),
                                                    engine::Quaternion::identity());
}

}  // namespace Brawnex
