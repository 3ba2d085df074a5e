#pragma once
// The cross-fade: hides the source window and shows the target, at once or
// after a delay; the windows' own show and hide animations make the fade.

#include <memory>
#include <typeindex>

#include "ui/framework/contracts/ICanvasService.h"
#include "ui/framework/ITransitionController.h"
#include "ui/framework/ITransitionWindowElementController.h"

namespace Brawnex {

class TransitionCrossFadeCanvasWindowElementController
    : public UI::ITransitionWindowElementController {
public:
    UI::ITransitionController* TransitionController() const { return transitionController; }
    void SetTransitionController(UI::ITransitionController* controller) override {
        transitionController = controller;
    }
    UI::ICanvasService* CanvasService() const { return canvasService; }
    void SetCanvasService(UI::ICanvasService* service) override { canvasService = service; }

    using ITransitionWindowElementController::PlayTransition;
    /// Runs `callback`, then hides the source and shows the target.
    void PlayTransition(std::type_index from, std::type_index to, bool fromImmediately,
                        bool toImmediately, Callback callback) override;

    /// Hides the source now; `transitionToOffsetStart` seconds later (unscaled)
    /// runs `callback` and shows the target. The call is not kept: a second one
    /// does not stop the first.
    template <class TFrom, class TTo>
    void PlayDelayTransition(bool fromImmediately, bool toImmediately,
                             float transitionToOffsetStart, Callback callback = {}) {
        PlayDelayTransition(typeid(TFrom), typeid(TTo), fromImmediately, toImmediately,
                            transitionToOffsetStart, std::move(callback));
    }
    void PlayDelayTransition(std::type_index from, std::type_index to, bool fromImmediately,
                             bool toImmediately, float transitionToOffsetStart, Callback callback);

private:
    UI::ITransitionController* transitionController = nullptr;
    UI::ICanvasService* canvasService = nullptr;
    /// Delayed calls die with this controller.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>();
};

}  // namespace Brawnex
