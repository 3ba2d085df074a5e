#pragma once
// The registry of screen transitions, filled once by the canvas service at
// start-up in the order the library lists the transition classes, and the
// window that carries the overlay transition. Bound as a single, eager
// instance behind ITransitionController and its own class.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/ITransitionController.h"
#include "ui/framework/ITransitionWindow.h"

namespace Brawnex::UI {

class TransitionController : public ITransitionController {
public:
    using Contracts = std::tuple<ITransitionController>;

    ITransitionWindow* TransitionWindow() const override { return transitionWindow.get(); }
    void SetupTransitionWindow(ITransitionWindow* window) override { transitionWindow = window; }
    void SetupTransitionWindowController(
        std::shared_ptr<ITransitionWindowElementController> transition) override;
    ITransitionWindowElementController* FindTransition(
        bool (*matches)(ITransitionWindowElementController&)) const override;

private:
    std::vector<std::shared_ptr<ITransitionWindowElementController>> controllers;
    engine::Ref<ITransitionWindow> transitionWindow;
};

}  // namespace Brawnex::UI
