/*
 * Places the camera at the configured pose once, when the state starts, after the base has dealt
 * with the field of view.
 */
#include "world/camera/CameraStateMenuScreens.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Brawnex {

CameraStateMenuScreens::CameraStateMenuScreens(const Settings& settings)
    : MainCameraState(settings.fieldOfView), settings(settings) {}

void CameraStateMenuScreens::Initialize(engine::Camera* camera) {
    MainCameraState::Initialize(camera);
    if (!camera) return;
    // The settings hold radians and Euler is given degrees: 0.5 becomes about 28.6.
    camera->transform()->SetPositionAndRotation(
        settings.startPosition,
        engine::Quaternion::Euler(settings.startRotation * engine::Mathf::Rad2Deg));
}

}  // namespace Brawnex
