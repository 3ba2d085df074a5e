#pragma once
// A special ability a fighter holds (the giant power). Not a component.

#include "engine/core/Event.h"

namespace Brawnex::Characters {

class ISpecialAbility {
public:
    virtual ~ISpecialAbility() = default;
    virtual engine::Event<>& OnActivate() = 0;
    virtual engine::Event<>& OnDeactivate() = 0;
    virtual bool IsActive() const = 0;
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace Brawnex::Characters
