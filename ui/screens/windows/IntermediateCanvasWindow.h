#pragma once
// The result between two stages of a match. A window shown through the canvas service; its parts
// come with its screen. After the last stage it plays its final place panel.

#include <string>

#include "ui/framework/windows/GameResultCanvasWindow.h"

namespace Brawnex::UI {

class IntermediateCanvasWindow : public GameResultCanvasWindow {
public:
    /// Plays showPlacePanelAnimationName on the window's animator.
    void PlayShowPlaceAnimation() {
        if (animator) animator->Play(showPlacePanelAnimationName);
    }

    template <class V>
    void Fields(V& v) {
        GameResultCanvasWindow::Fields(v);
        v("showPlacePanelAnimationName", showPlacePanelAnimationName);
    }

    std::string showPlacePanelAnimationName = "ShowPlacePanel";
};

}  // namespace Brawnex::UI
