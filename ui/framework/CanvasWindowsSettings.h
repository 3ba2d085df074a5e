#pragma once
// The canvas service's settings (held by CanvasServiceScriptableInstaller):
// the object that holds the root canvas, every window template, the default
// window, the overlay transition's window and the root canvas's scaling.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/scene/RefCodec.h"
#include "ui/framework/CanvasWindow.h"
#include "ui/framework/TransitionCanvasWindow.h"

namespace Brawnex::UI {

class CanvasWindowsSettings {
public:
    /// Name of the scene object that holds the root canvas (made when missing).
    std::string sceneRootName = "UI";
    /// Every window to make, one per window type.
    std::vector<engine::Ref<CanvasWindow>> canvasWindows;
    /// Shown at start-up; one of canvasWindows.
    engine::Ref<CanvasWindow> defaultWindow;
    /// Held only.
    engine::Ref<CanvasWindow> battleWindow;
    /// The window that carries the overlay transition.
    engine::Ref<TransitionCanvasWindow> transitionWindow;
    /// Reference resolution of the root canvas's scaler (portrait phone).
    engine::Vector2Int canvasScalerBaseResolution{1080, 1920};
    /// Sorting-order step per stack entry.
    int sortingOffset = 100;
    /// Distance of the canvas plane in front of the camera.
    float planeDistance = 0.3f;

    const std::string& SceneRootName() const { return sceneRootName; }
    const std::vector<engine::Ref<CanvasWindow>>& CanvasWindows() const { return canvasWindows; }
    CanvasWindow* DefaultWindow() const { return defaultWindow.get(); }
    CanvasWindow* BattleWindow() const { return battleWindow.get(); }
    UI::TransitionCanvasWindow* TransitionWindow() const { return transitionWindow.get(); }
    engine::Vector2Int CanvasScalerBaseResolution() const { return canvasScalerBaseResolution; }
    int SortingOffset() const { return sortingOffset; }
    float PlaneDistance() const { return planeDistance; }

    template <class V>
    void Fields(V& v) {
        v("sceneRootName", sceneRootName);
        v("canvasWindows", canvasWindows);
        v("defaultWindow", defaultWindow);
        v("battleWindow", battleWindow);
        v("transitionWindow", transitionWindow);
        v("canvasScalerBaseResolution", canvasScalerBaseResolution);
        v("sortingOffset", sortingOffset);
        v("planeDistance", planeDistance);
    }
};

}  // namespace Brawnex::UI
