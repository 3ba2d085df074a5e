#pragma once
// The game's one camera as the services switch it: each switch disposes the
// running state and starts a fresh one for the given member. Implemented by
// the arena world's CameraController. Main thread only.

#include "world/contracts/camera/CameraStates.h"

namespace Brawnex {

class ICameraController {
public:
    virtual ~ICameraController() = default;

    virtual void ChangeCameraState(CameraStates state) = 0;
};

}  // namespace Brawnex
