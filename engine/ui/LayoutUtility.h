#pragma once
// Reads an element's layout sizes from the ILayoutElement components on its
// object: the highest layoutPriority with an opinion (a value >= 0) wins; at
// equal priority the larger value. Preferred sizes are never below min sizes.

#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    /// The winning value of `property`, or `fallback` when no element has one.
    static float GetLayoutProperty(const RectTransform* rect,
                                   float (*property)(const ILayoutElement&), float fallback);
};

}  // namespace engine
