#pragma once
// Lets a quick tap on a scroll area reach the buttons under it. The buttons'
// canvas group normally lets raycasts through, so drags go to the scroll
// view; a release within `delay` seconds of the press and less than
// `maxDeltaThreshold` pixels from it makes the group block raycasts for a
// moment, raycasts at the release point and sends each hit, topmost first,
// a pointer-down and then a click with the same event. Longer presses and
// drags reach nothing.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UIBehaviour.h"

namespace Brawnex {

class ScrollAreaRaycaster : public engine::UIBehaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
public:
    /// Remembers the game time and the pointer position.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    /// A tap clicks what lies under it (see above).
    void OnPointerUp(engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("graphicRaycaster", graphicRaycaster);
        v("canvasGroup", canvasGroup);
        v("delay", delay);
        v("maxDeltaThreshold", maxDeltaThreshold);
    }

    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Seconds of game time.
    float delay = 0.2f;
    /// Pixels.
    float maxDeltaThreshold = 20.0f;

private:
    float time = 0.0f;
    engine::Vector2 pointerDownMousePosition;
};

}  // namespace Brawnex
