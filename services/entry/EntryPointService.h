#pragma once
// Runs the game scene's start-up steps, in the scene's order, when the
// container initialises its services (after every scene object is injected).
// Bound single and eager by EntryPointServiceInstaller.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/di/IInitializable.h"
#include "services/entry/IEntryPointController.h"
#include "services/entry/IEntryPointService.h"

namespace Brawnex::Services {

class EntryPointService final : public IEntryPointService, public engine::IInitializable {
public:
    using Contracts = std::tuple<IEntryPointService, engine::IInitializable>;

    void Construct(std::vector<std::shared_ptr<IEntryPointController>> controllers);

    void Initialize() override { Execute(); }
    void Execute() override;

private:
    std::vector<std::shared_ptr<IEntryPointController>> controllers;
};

}  // namespace Brawnex::Services
