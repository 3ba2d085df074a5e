#pragma once
// What a camera state holds: the camera it moves.

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Brawnex {

class ICameraStateHandler {
public:
    virtual ~ICameraStateHandler() = default;

    /// Null before Initialize, or once the camera's object is destroyed.
    virtual engine::Camera* MainCamera() const = 0;
    virtual void SetMainCamera(engine::Camera* camera) = 0;
};

}  // namespace Brawnex
