#pragma once
// The user interface as the rest of the game reaches it: the one pooled
// instance of every window, found by its concrete type; the window stack (the
// shown window at the bottom, popups above it); the screen transitions.
// Main thread only.
//
//   canvasService.ShowWindow<MainMenuCanvasWindow>(false);
//   auto* revive = canvasService.GetWindow<ReviveMenuCanvasWindow>();
//
// The typed forms need the window class's definition; code below the UI layer
// uses the type-erased ones (FindWindow with a registered type, and
// FindWindowEvents to follow a window's phases) and reaches a window's own
// operations through a contract it implements (FindWindowAs).

#include <typeindex>

#include "engine/core/Event.h"
#include "ui/framework/contracts/ICanvasWindowEvents.h"

namespace engine {
class Canvas;
}

namespace Brawnex::UI {

class CanvasWindow;
class ITransitionController;

class ICanvasService {
public:
    virtual ~ICanvasService() = default;

    /// Raised after ShowWindow has shown a window.
    virtual engine::Event<CanvasWindow&>& OnShowWindow() = 0;
    /// Raised after ShowPopup / HidePopup.
    virtual engine::Event<CanvasWindow&>& OnShowPopup() = 0;
    virtual engine::Event<CanvasWindow&>& OnHidePopup() = 0;

    virtual engine::Canvas* RootCanvas() const = 0;
    virtual ITransitionController* TransitionController() const = 0;
    /// The top of the stack; null when the stack is empty.
    virtual CanvasWindow* ActiveWindow() const = 0;
    virtual bool IsCanvasInitialized() const = 0;

    /// Replaces the whole stack with `window` and shows it. The windows that
    /// were on the stack are not hidden.
    virtual void ShowWindow(CanvasWindow& window, bool immediately) = 0;
    /// Hides `window`; the stack is not touched.
    virtual void HideWindow(CanvasWindow& window, bool immediately) = 0;
    /// Pushes `window` on the stack and shows it with its animation.
    virtual void ShowPopup(CanvasWindow& window, bool immediately) = 0;
    /// Pops the top window and hides it; refused (with an error) for the last one.
    virtual void HidePopup() = 0;

    /// The pooled window of that exact type; null when none is pooled.
    virtual CanvasWindow* FindWindow(std::type_index type) const = 0;
    /// As FindWindow, with an error when none is pooled.
    virtual CanvasWindow* GetWindow(std::type_index type) const = 0;
    /// The phase events of the pooled window of that exact type; null when
    /// none is pooled.
    virtual ICanvasWindowEvents* FindWindowEvents(std::type_index type) const = 0;
    /// The pooled window of that type through the contract I it implements;
    /// null when none is pooled or it does not implement I.
    template <class I>
    I* FindWindowAs(std::type_index type) const {
        return dynamic_cast<I*>(FindWindowEvents(type));
    }

    /// ShowWindow / HideWindow on the pooled window of that type; the window,
    /// or null (logged, nothing done) when none is pooled.
    CanvasWindow* ShowWindow(std::type_index type, bool immediately) {
        CanvasWindow* window = GetWindow(type);
        if (window) ShowWindow(*window, immediately);
        return window;
    }
    CanvasWindow* HideWindow(std::type_index type, bool immediately) {
        CanvasWindow* window = GetWindow(type);
        if (window) HideWindow(*window, immediately);
        return window;
    }

    /// T is a concrete window class (VictoryCanvasWindow, not its base).
    template <class T>
    T* GetWindow() const {
        return static_cast<T*>(GetWindow(typeid(T)));
    }
    template <class T>
    T* ShowWindow(bool immediately) {
        return static_cast<T*>(ShowWindow(typeid(T), immediately));
    }
    template <class T>
    T* HideWindow(bool immediately) {
        return static_cast<T*>(HideWindow(typeid(T), immediately));
    }
};

}  // namespace Brawnex::UI
