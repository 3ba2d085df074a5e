#pragma once
// A decimal slider with its range at the ends and its value beside it: "0.00"
// (two decimals) after a change, "0.0" (one decimal) after a silent set.

#include <functional>
#include <string_view>

#include "devtools/panel/Widget.h"
#include "engine/core/Event.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

class SliderWidget : public Widget {
public:
    /// Range and value applied in that order (the value text shows two
    /// decimals); the callback joins OnValueChanged after them.
    static SliderWidget* Create(DevMenu& devMenu, std::string_view label = {},
                                float min = 0.0f, float max = 1.0f, float value = 1.0f,
                                std::function<void(float)> onValueChangeCallback = {},
                                GroupWidget* group = nullptr);

    /// Wires the slider and puts it at its minimum.
    void Initialize(Section& section) override;

    float Value() const;
    /// Moves the slider, which reports a change (text and OnValueChanged).
    void SetValue(float value);
    float MinValue() const;
    void SetMinValue(float value);
    float MaxValue() const;
    void SetMaxValue(float value);
    /// Clamped to the range, shown with one decimal, without any event.
    void SetValueWithoutNotify(float value);

    engine::Event<float> OnValueChanged;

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
