/*
 * Stores a non-owning pointer, so the canvas service must outlive the step.
 */
#include "services/entry/EntryPointSceneController.h"

namespace Brawnex::Services {

void EntryPointSceneController::Construct(UI::ICanvasService& service) {
    canvasService = &service;
}

}  // namespace Brawnex::Services
