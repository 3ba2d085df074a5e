#pragma once
// The registry of screen transitions and the window that carries the overlay:
//
//   transitions.PlayTransition<TransitionOverlayCanvasWindowElementController,
//                              WaitingForPlayersCanvasWindow, StartBattleTimerCanvasWindow>(
//       false, false);
//   TransitionCrossFadeCanvasWindowElementController* fade = nullptr;
//   if (transitions.TryGetTransition(fade)) fade->PlayDelayTransition<A, B>(false, false, 0.5f);

#include <memory>
#include <utility>

#include "engine/log/Debug.h"
#include "ui/framework/ITransitionWindowElementController.h"

namespace Brawnex::UI {

class ITransitionWindow;

class ITransitionController {
public:
    using Callback = ITransitionWindowElementController::Callback;

    virtual ~ITransitionController() = default;

    virtual ITransitionWindow* TransitionWindow() const = 0;
    virtual void SetupTransitionWindow(ITransitionWindow* transitionWindow) = 0;
    /// Appends a transition to the registry.
    virtual void SetupTransitionWindowController(
        std::shared_ptr<ITransitionWindowElementController> transition) = 0;

    /// Plays the first registered transition of kind TElement from the window
    /// of type TFrom to the one of type TTo; nothing when none is registered.
    template <class TElement, class TFrom, class TTo>
    void PlayTransition(bool fromImmediately, bool toImmediately, Callback callback = {}) {
        if (auto* transition = FindTransition<TElement>())
            transition->template PlayTransition<TFrom, TTo>(fromImmediately, toImmediately,
                                                            std::move(callback));
    }

    /// The first registered transition of kind TElement; false (with an
    /// error) when none is registered.
    template <class TElement>
    bool TryGetTransition(TElement*& transition) const {
        transition = FindTransition<TElement>();
        if (transition) return true;
        engine::Debug::LogError("Not found TElement transition class. Return another class.");
        return false;
    }

    /// The first registered transition for which `matches` is true, or null.
    virtual ITransitionWindowElementController* FindTransition(
        bool (*matches)(ITransitionWindowElementController&)) const = 0;

private:
    template <class TElement>
    TElement* FindTransition() const {
        return dynamic_cast<TElement*>(FindTransition([](ITransitionWindowElementController& t) {
            return dynamic_cast<TElement*>(&t) != nullptr;
        }));
    }
};

}  // namespace Brawnex::UI
