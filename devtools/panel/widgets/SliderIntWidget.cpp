/*
 * Adds a whole-number slider and leaves its setup to the base's Place.
 */
#include "devtools/panel/widgets/SliderIntWidget.h"

#include "devtools/panel/DevMenu.h"

namespace Orvello::DevPanel {

SliderIntWidget* SliderIntWidget::Create(DevMenu& devMenu, std::string_view label, int min,
                                         int max, int value,
                                         std::function<void(int)> onValueChangeCallback,
                                         GroupWidget* group) {
    // Place sets the range before the value and subscribes the callback last, so the starting
    // value is not reported to it.
    return Place(devMenu.AddWidget<SliderIntWidget>(label), min, max, value,
                 std::move(onValueChangeCallback), group);
}

}  // namespace Orvello::DevPanel
