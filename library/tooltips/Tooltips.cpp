/*
 * Turns a text, a target and a side or pivot into a live tooltip. ShowTooltip checks the target,
 * asks TooltipsSettings for a template, instantiates it under the shared container and passes the
 * copy its text, pivot and target. The pivot functions translate between sides and points on the
 * tooltip's edge, and their validity test is the one Tooltip applies too.
 */
#include "library/tooltips/Tooltips.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"
#include "library/tooltips/Tooltip.h"
#include "library/tooltips/TooltipsSettings.h"

namespace Module::General {

Tooltip* Tooltips::ShowTooltip(const std::string& text, engine::RectTransform* target,
                               Orientation orientation, const std::string& templateId) {
    return ShowTooltip(text, target, OrientationToPivot(orientation), templateId);
}

Tooltip* Tooltips::ShowTooltip(const std::string& text, engine::RectTransform* target,
                               engine::Vector2 pivot, const std::string& templateId) {
    if (!target) {
        engine::Debug::LogError("You didn't set target for tooltip!");
        return nullptr;
    }
    TooltipsSettings* settings = TooltipsSettings::Instance();
    Tooltip* templ = settings ? settings->GetTemplate(templateId) : nullptr;
    if (!templ) {
        engine::Debug::LogError("You don't have neither templates \"" + templateId +
                                "\" or default. Do it in <b>TooltipsSettings</b> at "
                                "<i>Resources/TooltipsSettings</i>");
        return nullptr;
    }
    // Before the bootstrap (or a handler) gave a container, the copy is a root object.
    Tooltips* instance = Instance();
    engine::RectTransform* container = instance ? instance->tooltipParentContainer() : nullptr;
    Tooltip* tooltip =
        engine::Object::Instantiate(templ, container ? container->transform() : nullptr, false);
    if (!tooltip) return nullptr;
    tooltip->SetText(text);
    // The pivot goes in before the target, so that SetTarget can place the tooltip on the right
    // side. A refused pivot is logged by SetPivot, yet the tooltip is still returned.
    tooltip->SetPivot(pivot);
    tooltip->SetTarget(target);
    tooltip->Initialize();
    return tooltip;
}

void Tooltips::SetParent(engine::RectTransform* parent) {
    if (Tooltips* instance = Instance()) instance->tooltipParentContainer_ = parent;
}

void Tooltips::SetUICamera(engine::Camera*) {}

// The pivot is the middle of the tooltip's edge that faces the target: a tooltip below touches it
// with its top edge, y = 1.
engine::Vector2 Tooltips::OrientationToPivot(Orientation orientation) {
    switch (orientation) {
        case Orientation::Below:
            return {0.5f, 1.0f};
        case Orientation::Left:
            return {1.0f, 0.5f};
        case Orientation::Right:
            return {0.0f, 0.5f};
        default:
            return {0.5f, 0.0f};
    }
}

// A valid pivot has one coordinate on an edge, so what is left after the three tests is y = 0,
// Above.
bool Tooltips::TryPivotToOrientation(engine::Vector2 pivot, Orientation& orientation) {
    orientation = Orientation::Above;
    if (!IsPivotValid(pivot)) return false;
    if (pivot.x == 0.0f)
        orientation = Orientation::Right;
    else if (pivot.x == 1.0f)
        orientation = Orientation::Left;
    else if (pivot.y == 1.0f)
        orientation = Orientation::Below;
    return true;
}

// Comparisons are exact: (0, 0.5) passes, while the corner (0, 0), the centre (0.5, 0.5) and (0,
// 1.2) fail.
bool Tooltips::IsPivotValid(float x, float y) {
    const auto edge = [](float v) { return v == 0.0f || v == 1.0f; };
    const auto inside = [](float v) { return v > 0.0f && v < 1.0f; };
    return (edge(x) && inside(y)) || (edge(y) && inside(x));
}

}  // namespace Module::General
