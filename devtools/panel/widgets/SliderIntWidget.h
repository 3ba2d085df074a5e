#pragma once
// A whole-number slider over the same float slider: every number is truncated
// toward zero, and shown as an integer.

#include <functional>
#include <string_view>

#include "devtools/panel/Widget.h"
#include "engine/core/Event.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

class SliderIntWidget : public Widget {
public:
    static SliderIntWidget* Create(DevMenu& devMenu, std::string_view label = {}, int min = 0,
                                   int max = 100, int value = 100,
                                   std::function<void(int)> onValueChangeCallback = {},
                                   GroupWidget* group = nullptr);

    /// Wires the slider and puts it at its (truncated) minimum.
    void Initialize(Section& section) override;

    int Value() const;
    void SetValue(int value);
    int MinValue() const;
    void SetMinValue(int value);
    int MaxValue() const;
    void SetMaxValue(int value);
    /// Clamped to the slider's bounds and truncated, without any event.
    void SetValueWithoutNotify(int value);

    engine::Event<int> OnValueChanged;

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("slider", slider);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("sliderValue", sliderValue);
    }

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> minValue;
    engine::Ref<engine::Text> maxValue;
    engine::Ref<engine::Text> sliderValue;
};

}  // namespace Orvello::DevPanel
