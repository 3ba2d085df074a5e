/*
 * Runs the injected steps one after another, skipping null entries; a step that defers its work
 * does not delay the next.
 */
#include "services/entry/EntryPointService.h"

namespace Brawnex::Services {

void EntryPointService::Construct(std::vector<std::shared_ptr<IEntryPointController>> steps) {
    controllers = std::move(steps);
}

void EntryPointService::Execute() {
    for (const auto& controller : controllers)
        if (controller) controller->Execute();
}

}  // namespace Brawnex::Services
