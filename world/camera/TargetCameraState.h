#pragma once
// The base of the camera states that pick a body when they start and follow
// it (the end of a battle, the slow motion of a throw): each frame the
// camera eases towards the body's position plus the state's offset. Without
// a body, or once it is destroyed, the camera stays where it is.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "fighters/contracts/Fwd.h"
#include "world/camera/MainCameraState.h"

namespace Brawnex {

class IBattleService;

class TargetCameraState : public MainCameraState {
public:
    void LateTick() override;

    /// The followed body's transform; null when the state found none.
    engine::Transform* CameraTarget() const { return cameraTarget.get(); }

protected:
    TargetCameraState(int fieldOfView, float cameraSpeed, const engine::Vector3& cameraOffset,
                      IBattleService& battleService)
        : MainCameraState(fieldOfView),
          battleService(battleService),
          cameraSpeed(cameraSpeed),
          cameraOffset(cameraOffset) {}

    /// The transform of the fighter's main body; null without one.
    static engine::Transform* BodyOf(const Characters::ICharacterEntity* fighter);

    IBattleService& battleService;
    engine::Ref<engine::Transform> cameraTarget;

private:
    float cameraSpeed;
    engine::Vector3 cameraOffset;
};

}  // namespace Brawnex
