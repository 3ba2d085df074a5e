#pragma once
// The menus' camera (MenuScreens): at the world origin, looking along +z, at
// the menus' field of view. It does not move while active.

#include <memory>

#include "engine/di/Inject.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/math/Vector3.h"
#include "world/camera/MainCameraState.h"

namespace Brawnex {

class CameraStateMainScreen final : public MainCameraState {
public:
    struct Settings {
        /// Not used by the state.
        engine::Vector3 cameraOffset;
        /// Degrees.
        int fieldOfView = 60;

        template <class V>
        void Fields(V& v) {
            v("cameraOffset", cameraOffset);
            v("fieldOfView", fieldOfView);
        }
    };

    class Factory : public engine::PlaceholderFactory<CameraStateMainScreen> {};

    using Inject = engine::InjectCtor<const Settings&>;
    explicit CameraStateMainScreen(const Settings& settings);

    void Initialize(engine::Camera* camera) override;

private:
    /// Puts the camera at the origin with no rotation.
    void SetCamera();

    Settings settings;
};

}  // namespace Brawnex
