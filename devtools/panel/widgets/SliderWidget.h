#pragma once
// A decimal slider with its range at the ends and its value beside it: "0.00"
// (two decimals) after a change, "0.0" (one decimal) after a silent set.

#include <functional>
#include <string_view>

#include "devtools/panel/widgets/SliderWidgetBase.h"

namespace Orvello::DevPanel {

class DevMenu;

class SliderWidget : public SliderWidgetBase<float> {
public:
    /// Range and value applied in that order (the value text shows two
    /// decimals); the callback joins OnValueChanged after them.
    static SliderWidget* Create(DevMenu& devMenu, std::string_view label = {},
                                float min = 0.0f, float max = 1.0f, float value = 1.0f,
                                std::function<void(float)> onValueChangeCallback = {},
                                GroupWidget* group = nullptr);
};

}  // namespace Orvello::DevPanel
