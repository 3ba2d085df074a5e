/*
 * Stores screen transitions in the order they are added and returns the first one that the
 * caller's test accepts.
 */
#include "ui/framework/TransitionController.h"

namespace Brawnex::UI {

void TransitionController::SetupTransitionWindowController(
    std::shared_ptr<ITransitionWindowElementController> transition) {
    // Nulls are kept out because FindTransition dereferences each entry unchecked.
    if (transition) controllers.push_back(std::move(transition));
}

ITransitionWindowElementController* TransitionController::FindTransition(
    bool (*matches)(ITransitionWindowElementController&)) const {
    for (const auto& controller : controllers)
        if (matches(*controller)) return controller.get();
    return nullptr;
}

}  // namespace Brawnex::UI
