/*
 * Creates a divider and controls its height and its two lines. The height is written to both the
 * layout element and the rect, and read back from the rect alone.
 */
#include "devtools/panel/widgets/SeparatorWidget.h"

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"
#include "engine/ui/LayoutElement.h"

namespace Orvello::DevPanel {

SeparatorWidget* SeparatorWidget::Create(DevMenu& devMenu, std::string_view label,
                                         std::optional<float> space, bool isLinesVisible,
                                         GroupWidget* group) {
    SeparatorWidget* widget = devMenu.AddWidget<SeparatorWidget>(label);
    if (!widget) return nullptr;
    if (space) widget->SetSpace(*space);
    if (group) group->AddNestedWidget(widget);
    // Applied even for the default true, so the line objects match the flag whatever state the
    // template left them in.
    widget->SetIsLinesVisible(isLinesVisible);
    return widget;
}

float SeparatorWidget::Space() const {
    // This is the rect's present height, which need not be the value last passed to SetSpace.
    return ownRect ? ownRect->rect().height : 0.0f;
}

void SeparatorWidget::SetSpace(float value) {
    if (auto* element = GetComponent<engine::LayoutElement>()) {
        element->SetMinHeight(value);
        element->SetPreferredHeight(value);
    }
    if (engine::RectTransform* rect = ownRect.get())
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, value);
}

void SeparatorWidget::SetIsLinesVisible(bool value) {
    if (engine::Image* line = lineL.get()) line->gameObject()->SetActive(value);
    if (engine::Image* line = lineR.get()) line->gameObject()->SetActive(value);
    // Recorded even when a line is missing, so IsLinesVisible returns what was last asked for.
    isLinesVisible = value;
}

}  // namespace Orvello::DevPanel
