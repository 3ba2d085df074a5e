#pragma once
// A part of a window: the visual widgets of one area of a screen. Its window
// lists it and calls its hooks: Initialize once (wire buttons to the
// controller), the four show and hide phases, DeInitialize when the window
// goes (unwire). A part gets its controller through an inject method named
// Construct followed by the controller's role (ConstructReviveController).

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Brawnex::UI {

class CanvasWindowElement : public engine::MonoBehaviour {
public:
    /// The part's canvas: the one set, else the object's, else a new one.
    engine::Canvas* Canvas();

    /// Enables / disables the part's canvas.
    virtual void ShowWindowElement();
    virtual void HideWindowElement();
    virtual void OnCanvasWindowShowBegin() {}
    virtual void OnCanvasWindowShowEnd() {}
    virtual void OnCanvasWindowHideBegin() {}
    virtual void OnCanvasWindowHideEnd() {}
    virtual void Initialize() {}
    virtual void DeInitialize() {}

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("canvas", canvas);
    }

protected:
    engine::Ref<engine::Canvas> canvas;
};

}  // namespace Brawnex::UI
