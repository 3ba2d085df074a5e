/*
 * Resolves one layout size for an object from several components that may disagree. The size
 * getters pick a property by axis and pass it to GetLayoutProperty, which scans the components
 * once. Nothing is cached, so a result reflects the inputs as they stand at the call.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       float (*property)(const ILayoutElement&), float fallback) {
    // Without an object the result is 0, not the fallback.
    if (!rect || !rect->gameObject()) return 0.0f;
    float best = fallback;
    // Starts below ordinary priorities, so the first value found replaces the fallback even when
    // it is smaller.
    int bestPriority = INT32_MIN;
    for (const ILayoutElement* e : rect->gameObject()->GetComponents<ILayoutElement>()) {
        if (const auto* b = dynamic_cast<const Behaviour*>(e); b && !b->isActiveAndEnabled())
            continue;
        const float value = property(*e);
        // Skipped before the priority is looked at: -1 at priority 1 leaves 80 at priority 0 in
        // force.
        if (value < 0.0f) continue;
        const int priority = e->layoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float pref =
        axis == 0 ? GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                  : GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // With min 100 and preferred 60 the result is 100.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
