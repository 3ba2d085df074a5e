#pragma once
// The window that carries the overlay transition. It is made apart from the
// window pool, never shown or hidden through the stack, and keeps the sorting
// order set on its own canvas.

#include "ui/framework/CanvasWindow.h"
#include "ui/framework/ITransitionWindow.h"

namespace Brawnex::UI {

class TransitionCanvasWindow : public CanvasWindow, public ITransitionWindow {
public:
    bool OverrideSorting() const override { return true; }

    template <class V>
    void Fields(V& v) {
        CanvasWindow::Fields(v);
    }
};

}  // namespace Brawnex::UI
