#pragma once
// Called once when the container is disposed, in reverse registration order.
// A service bound under this contract is registered with the container's
// manager when the container builds it.

namespace engine {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
