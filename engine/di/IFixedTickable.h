#pragma once
// Called once a physics step, in the engine's FixedUpdate phase, by the container's
// TickableManager. A service bound under this contract is registered with the container's manager
// when the container builds it.

namespace engine {

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

}  // namespace engine
