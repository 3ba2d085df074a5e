#pragma once
// Called once a frame, in the engine's LateUpdate phase, by the container's TickableManager.
// A service bound under this contract is registered with the container's
// manager when the container builds it.

namespace engine {

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

}  // namespace engine
