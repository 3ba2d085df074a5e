/*
 * Adds a heading to the menu and nests it in the group when one is given; a failed add comes back
 * as null.
 */
#include "devtools/panel/widgets/HeaderWidget.h"

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"

namespace Orvello::DevPanel {

HeaderWidget* HeaderWidget::Create(DevMenu& devMenu, std::string_view label, GroupWidget* group) {
    HeaderWidget* widget = devMenu.AddWidget<HeaderWidget>(label);
    if (widget && group) group->AddNestedWidget(widget);
    return widget;
}

}  // namespace Orvello::DevPanel
