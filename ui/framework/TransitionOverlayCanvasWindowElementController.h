#pragma once
// The overlay transition: a wipe on the transition window. The target window
// is shown at the wipe's start-open event; the callback runs and the source
// window is hidden at its complete-hide event. A transition started while an
// earlier one still waits for its events completes the earlier one first.

#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/framework/ITransitionController.h"
#include "ui/framework/ITransitionWindowElementController.h"
#include "ui/framework/TransitionOverlayCanvasWindowElement.h"

namespace Brawnex::UI {

class TransitionOverlayCanvasWindowElementController : public ITransitionWindowElementController {
public:
    /// The transition window's overlay part, found on first use (and again
    /// when it is gone); null (with an error) when there is none.
    UI::TransitionOverlayCanvasWindowElement* TransitionOverlayCanvasWindowElement();

    ITransitionController* TransitionController() const { return transitionController; }
    void SetTransitionController(ITransitionController* controller) override {
        transitionController = controller;
    }
    ICanvasService* CanvasService() const { return canvasService; }
    void SetCanvasService(ICanvasService* service) override { canvasService = service; }

    using ITransitionWindowElementController::PlayTransition;
    void PlayTransition(std::type_index from, std::type_index to, bool fromImmediately,
                        bool toImmediately, Callback callback) override;

private:
    engine::Ref<UI::TransitionOverlayCanvasWindowElement> transitionOverlayCanvasWindowElement;
    ITransitionController* transitionController = nullptr;
    ICanvasService* canvasService = nullptr;
    /// The pending actions do nothing once this controller is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>();
};

}  // namespace Brawnex::UI
