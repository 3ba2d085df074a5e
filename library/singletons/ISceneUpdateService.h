#pragma once
// The scene update service's contract: registration of updatable objects and
// the three tick events for free subscribers.

#include "engine/core/Event.h"
#include "library/singletons/IUpdatable.h"

namespace Module::General {

class ISceneUpdateService {
public:
    virtual ~ISceneUpdateService() = default;

    /// Raised after the registered objects of each physics step.
    virtual engine::Event<>& OnPhysicsUpdateEvent() = 0;
    /// Raised after the registered objects of each frame.
    virtual engine::Event<>& OnUpdateEvent() = 0;
    /// Raised after the registered objects of each late frame.
    virtual engine::Event<>& OnLateUpdateEvent() = 0;
    /// Takes effect at the end of the next late frame.
    virtual void AddUpdatableObject(IUpdatable* value) = 0;
    /// Takes effect at the end of the next late frame.
    virtual void RemoveUpdatableObject(IUpdatable* value) = 0;
};

}  // namespace Module::General
