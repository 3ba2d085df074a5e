#pragma once
// The base of the battle result windows (victory, defeat, intermediate). A window shown through the
// canvas service; its parts come with its screen. Its result controller opens it
// WindowOpenTimeDelay seconds after the battle's end.

#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class GameResultCanvasWindow : public AnimatedCanvasWindow {
public:
    /// Seconds (unscaled) from the battle's end to the window's opening.
    float WindowOpenTimeDelay() const { return windowOpenTimeDelay; }

    template <class V>
    void Fields(V& v) {
        AnimatedCanvasWindow::Fields(v);
        v("windowOpenTimeDelay", windowOpenTimeDelay);
    }

    float windowOpenTimeDelay = 1.0f;
};

}  // namespace Brawnex::UI
