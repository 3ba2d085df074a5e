#pragma once
// Called once, after the container is built and the scene's objects are injected, in binding order.
// A service bound under this contract is registered with the container's
// manager when the container builds it.

namespace engine {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace engine
