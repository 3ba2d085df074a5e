/*
 * Makes the decimal slider and hands it to the base's Place, which returns null at once when
 * AddWidget gave none.
 */
#include "devtools/panel/widgets/SliderWidget.h"

#include "devtools/panel/DevMenu.h"

namespace Orvello::DevPanel {

SliderWidget* SliderWidget::Create(DevMenu& devMenu, std::string_view label, float min, float max,
                                   float value, std::function<void(float)> onValueChangeCallback,
                                   GroupWidget* group) {
    return Place(devMenu.AddWidget<SliderWidget>(label), min, max, value,
                 std::move(onValueChangeCallback), group);
}

}  // namespace Orvello::DevPanel
