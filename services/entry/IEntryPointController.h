#pragma once
// One start-up step of the game scene, run by the entry point in the order
// the scene lists them.

namespace Brawnex::Services {

class IEntryPointController {
public:
    virtual ~IEntryPointController() = default;
    virtual void Execute() = 0;
};

}  // namespace Brawnex::Services
