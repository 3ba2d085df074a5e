#pragma once
// The end-of-battle camera (CompleteBattle): picks its target once, when it
// starts — the player's fighter when alive, else the first living opponent —
// and follows that fighter's main body closer and narrower than the battle
// camera. With nobody alive it stays where it is.

#include "engine/di/Inject.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/math/Vector3.h"
#include "world/camera/TargetCameraState.h"

namespace Brawnex {

class CameraStateCompleteBattle final : public TargetCameraState {
public:
    struct Settings {
        /// Ease per second, as the battle camera's.
        float cameraSpeed = 2.0f;
        /// From the fighter to the camera, metres.
        engine::Vector3 cameraOffset{0.0f, 5.0f, -7.0f};
        /// Degrees.
        int fieldOfView = 30;

        template <class V>
        void Fields(V& v) {
            v("cameraSpeed", cameraSpeed);
            v("cameraOffset", cameraOffset);
            v("fieldOfView", fieldOfView);
        }
    };

    class Factory : public engine::PlaceholderFactory<CameraStateCompleteBattle> {};

    using Inject = engine::InjectCtor<const Settings&, IBattleService&>;
    CameraStateCompleteBattle(const Settings& settings, IBattleService& battleService);

    void Initialize(engine::Camera* camera) override;
};

}  // namespace Brawnex
