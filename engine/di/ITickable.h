#pragma once
// Called once a frame, in the engine's Update phase, by the container's TickableManager.
// A service bound under this contract is registered with the container's
// manager when the container builds it.

namespace engine {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace engine
