#pragma once
// The slow-motion camera (SlowMo) of the player's throw: picks, when it
// starts, the knocked-out fighter the player's fighter holds and follows
// its main body on its flight. The ease runs on scaled time, so the camera
// lags behind in slow motion. Holding nothing of that kind, it stays put.

#include "engine/di/Inject.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/math/Vector3.h"
#include "world/camera/TargetCameraState.h"

namespace Brawnex {

class CameraStateSlowMoEffect final : public TargetCameraState {
public:
    struct Settings {
        /// Ease per second, as the battle camera's.
        float cameraSpeed = 3.0f;
        /// From the thrown fighter to the camera, metres.
        engine::Vector3 cameraOffset{0.0f, 7.0f, -6.0f};
        /// Degrees.
        int fieldOvVIew = 60;

        template <class V>
        void Fields(V& v) {
            v("cameraSpeed", cameraSpeed);
            v("cameraOffset", cameraOffset);
            v("fieldOvVIew", fieldOvVIew);
        }
    };

    class Factory : public engine::PlaceholderFactory<CameraStateSlowMoEffect> {};

    using Inject = engine::InjectCtor<const Settings&, IBattleService&>;
    CameraStateSlowMoEffect(const Settings& settings, IBattleService& battleService);

    void Initialize(engine::Camera* camera) override;
};

}  // namespace Brawnex
