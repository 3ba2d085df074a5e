#pragma once
// An object driven by the SceneUpdateService instead of its own engine
// callbacks. Implemented by UpdatableObject and by plain classes that register
// with the service.

namespace Module::General {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    /// False: the service skips the object but keeps it registered.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void OnPhysicsUpdate() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
};

}  // namespace Module::General
