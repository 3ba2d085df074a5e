/*
 * Hands the configured rate to the application unchanged each time the step runs.
 */
#include "services/entry/EntryPointGameSettingsController.h"

#include "engine/core/Application.h"

namespace Brawnex::Services {

void EntryPointGameSettingsController::Execute() {
    engine::Application::SetTargetFrameRate(targetFrameRate);
}

}  // namespace Brawnex::Services
