#pragma once
// The life cycle of every component of a component model (fighters, NPCs):
// the model initialises its components once they are all in place and
// de-initialises them when it goes.

namespace Brawnex::Core {

class IComponent {
public:
    virtual ~IComponent() = default;
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
};

}  // namespace Brawnex::Core
