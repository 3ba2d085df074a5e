#pragma once
// GraphicRaycaster: finds the graphics of its canvas under a pointer, for the
// event system. A graphic counts when it is a raycast target, active, not
// under a canvas group that lets raycasts through, and (with
// ignoreReversedGraphics) facing the viewer. Hits come back topmost first
// (by draw order). Graphics of a nested canvas need that canvas's own
// raycaster.

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class GraphicRaycaster : public BaseRaycaster {
public:
    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    /// Overlay canvases: their sorting order and root render order, so they
    /// sit above camera and world canvases.
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    const Canvas* rootCanvas() const override;

    template <class V>
    void Fields(V& v) {
        BaseRaycaster::Fields(v);
        v("ignoreReversedGraphics", ignoreReversedGraphics);
    }
};

}  // namespace engine
