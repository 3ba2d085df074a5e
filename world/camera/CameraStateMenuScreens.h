#pragma once
// A menu camera placed once at a fixed pose. Its factory is bound with the
// others, but the state factory never makes it: the menus use
// CameraStateMainScreen.

#include "engine/di/Inject.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/math/Vector3.h"
#include "world/camera/MainCameraState.h"

namespace Brawnex {

class CameraStateMenuScreens final : public MainCameraState {
public:
    struct Settings {
        engine::Vector3 startPosition;
        /// Euler angles in radians.
        engine::Vector3 startRotation;
        /// Degrees.
        int fieldOfView = 60;

        template <class V>
        void Fields(V& v) {
            v("startPosition", startPosition);
            v("startRotation", startRotation);
            v("fieldOfView", fieldOfView);
        }
    };

    class Factory : public engine::PlaceholderFactory<CameraStateMenuScreens> {};

    using Inject = engine::InjectCtor<const Settings&>;
    explicit CameraStateMenuScreens(const Settings& settings);

    void Initialize(engine::Camera* camera) override;

private:
    Settings settings;
};

}  // namespace Brawnex
