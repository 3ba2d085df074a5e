#pragma once
// The end-of-battle camera (CompleteBattle): picks its target once, when it
// starts — the player's fighter when alive, else the first living opponent —
// and follows that fighter's main body closer and narrower than the battle
// camera. With nobody alive it stays where it is.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Inject.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/math/Vector3.h"
#include "world/camera/MainCameraState.h"

namespace Brawnex {

class IBattleService;

class CameraStateCompleteBattle final : public MainCameraState {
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
    void LateTick() override;

    /// The followed body's transform; null when nobody was alive at the start.
    engine::Transform* CameraTarget() const { return cameraTarget.get(); }

private:
    Settings settings;
    IBattleService& battleService;
    engine::Ref<engine::Transform> cameraTarget;
};

}  // namespace Brawnex
