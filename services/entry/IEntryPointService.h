#pragma once
// The last step of starting the game scene: runs the scene's start-up steps.

namespace Brawnex::Services {

class IEntryPointService {
public:
    virtual ~IEntryPointService() = default;
    virtual void Execute() = 0;
};

}  // namespace Brawnex::Services
