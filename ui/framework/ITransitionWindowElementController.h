#pragma once
// One kind of screen transition from one window type to another (cross-fade,
// overlay). The canvas service makes one of each at start-up and registers it
// with the transition controller.

#include <functional>
#include <typeindex>
#include <utility>

namespace Brawnex::UI {

class ICanvasService;
class ITransitionController;

class ITransitionWindowElementController {
public:
    using Callback = std::function<void()>;

    virtual ~ITransitionWindowElementController() = default;

    virtual void SetTransitionController(ITransitionController* transitionController) = 0;
    virtual void SetCanvasService(ICanvasService* canvasService) = 0;

    /// Hides the pooled window of type TFrom, shows the one of type TTo and
    /// runs `callback` at the kind's own point.
    template <class TFrom, class TTo>
    void PlayTransition(bool fromImmediately, bool toImmediately, Callback callback = {}) {
        PlayTransition(typeid(TFrom), typeid(TTo), fromImmediately, toImmediately,
                       std::move(callback));
    }
    virtual void PlayTransition(std::type_index from, std::type_index to, bool fromImmediately,
                                bool toImmediately, Callback callback) = 0;
};

}  // namespace Brawnex::UI
