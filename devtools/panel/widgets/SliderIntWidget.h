#pragma once
// A whole-number slider over the same float slider: every number is truncated
// toward zero, and shown as an integer.

#include <functional>
#include <string_view>

#include "devtools/panel/widgets/SliderWidgetBase.h"

namespace Orvello::DevPanel {

class DevMenu;

class SliderIntWidget : public SliderWidgetBase<int> {
public:
    static SliderIntWidget* Create(DevMenu& devMenu, std::string_view label = {}, int min = 0,
                                   int max = 100, int value = 100,
                                   std::function<void(int)> onValueChangeCallback = {},
                                   GroupWidget* group = nullptr);
};

}  // namespace Orvello::DevPanel
