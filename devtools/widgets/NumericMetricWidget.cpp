/*
 * Shows a metric's text in an input field, either written directly through Write or pulled from
 * dataSource when a caller asks for a redraw.
 */
#include "devtools/widgets/NumericMetricWidget.h"

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"
#include "engine/log/Debug.h"

namespace Orvello::DevPanel {

NumericMetricWidget* NumericMetricWidget::Create(DevMenu& devMenu, std::string_view label,
                                                 GroupWidget* group) {
    NumericMetricWidget* widget = devMenu.AddWidget<NumericMetricWidget>(label);
    if (widget && group) group->AddNestedWidget(widget);
    return widget;
}

void NumericMetricWidget::RedrawUsingDataSource() {
    if (!dataSource) {
        engine::Debug::LogWarning(
            "You have to set the data source before using RedrawUsingDataSource method.");
        return;
    }
    Write(dataSource());
}

std::string NumericMetricWidget::Text() const {
    const engine::InputField* field = inputField.get();
    // Read back from the field itself, so it returns what is displayed now; without a field it is
    // empty.
    return field ? field->text() : std::string();
}

void NumericMetricWidget::Write(std::string text) {
    // Without a field the text is dropped, not kept for later.
    if (engine::InputField* field = inputField.get()) field->SetText(std::move(text));
}

}  // namespace Orvello::DevPanel
