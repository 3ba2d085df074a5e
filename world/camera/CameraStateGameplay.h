#pragma once
// The battle camera (Gameplay): follows the player's fighter from a fixed
// offset, looking along the opposite of the offset, eased by the scaled
// frame time. With no player fighter, or a dead one, it stays where it is.

#include "engine/di/Inject.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/math/Vector3.h"
#include "world/camera/MainCameraState.h"

namespace Brawnex {

class IBattleService;

class CameraStateGameplay final : public MainCameraState {
public:
    struct Settings {
        /// Ease per second: the share of the way covered in one frame is
        /// frame time × speed (at most all of it).
        float cameraSpeed = 4.0f;
        /// From the fighter to the camera, metres.
        engine::Vector3 cameraOffset{0.0f, 11.0f, -8.0f};
        /// Degrees.
        int fieldOvVIew = 60;

        template <class V>
        void Fields(V& v) {
            v("cameraSpeed", cameraSpeed);
            v("cameraOffset", cameraOffset);
            v("fieldOvVIew", fieldOvVIew);
        }
    };

    class Factory : public engine::PlaceholderFactory<CameraStateGameplay> {};

    using Inject = engine::InjectCtor<const Settings&, IBattleService&>;
    CameraStateGameplay(const Settings& settings, IBattleService& battleService);

    void LateTick() override;

private:
    /// The player fighter's camera target; false when there is none to follow.
    bool TryGetFollowedPoint(engine::Vector3& point) const;

    Settings settings;
    IBattleService& battleService;
};

}  // namespace Brawnex
