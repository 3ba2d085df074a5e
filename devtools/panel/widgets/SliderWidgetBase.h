#pragma once
// What the decimal and the whole-number slider widgets share, over one float
// slider: the range texts at the ends, the value text beside it, the change
// event and the silent set. TValue float shows "0.00" after a change, "0.0"
// after a silent set and the range in its plain form; TValue int truncates
// every number toward zero and shows it as an integer.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "devtools/panel/GroupWidget.h"
#include "devtools/panel/Widget.h"
#include "engine/core/Event.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "library/extensions/Extensions.h"

namespace Orvello::DevPanel {

template <class TValue>
class SliderWidgetBase : public Widget {
    static_assert(std::is_same_v<TValue, float> || std::is_same_v<TValue, int>);

public:
    /// Wires the slider and puts it at its minimum.
    void Initialize(Section& section) override {
        Widget::Initialize(section);
        engine::Slider* s = slider.get();
        if (!s) return;
        s->onValueChanged.AddListener([this](float raw) {
            const TValue value = FromSlider(raw);
            SetText(sliderValue, ChangedText(value));
            OnValueChanged.Invoke(value);
        });
        s->SetValue(ToSlider(FromSlider(s->minValue())));
    }

    TValue Value() const { return slider ? FromSlider(slider->value()) : TValue{}; }
    /// Moves the slider, which reports a change (text and OnValueChanged).
    void SetValue(TValue value) {
        if (engine::Slider* s = slider.get()) s->SetValue(ToSlider(value));
    }
    TValue MinValue() const { return slider ? FromSlider(slider->minValue()) : TValue{}; }
    void SetMinValue(TValue value) {
        if (engine::Slider* s = slider.get()) s->SetMinValue(ToSlider(value));
        SetText(minValue, BoundText(value));
    }
    TValue MaxValue() const { return slider ? FromSlider(slider->maxValue()) : TValue{}; }
    void SetMaxValue(TValue value) {
        if (engine::Slider* s = slider.get()) s->SetMaxValue(ToSlider(value));
        SetText(maxValue, BoundText(value));
    }
    /// Clamped to the slider's range and shown, without any event.
    void SetValueWithoutNotify(TValue value) {
        engine::Slider* s = slider.get();
        if (!s) return;
        const TValue clamped =
            FromSlider(engine::Mathf::Clamp(ToSlider(value), s->minValue(), s->maxValue()));
        SetText(sliderValue, SilentText(clamped));
        s->SetValueWithoutNotify(ToSlider(clamped));
    }

    engine::Event<TValue> OnValueChanged;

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

protected:
    /// Create's steps: range, value (shown as a change), callback, group.
    template <class T>
    static T* Place(T* widget, TValue min, TValue max, TValue value,
                    std::function<void(TValue)> onValueChangeCallback, GroupWidget* group) {
        if (!widget) return nullptr;
        widget->SetMinValue(min);
        widget->SetMaxValue(max);
        widget->SetValue(value);
        if (onValueChangeCallback) widget->OnValueChanged.Subscribe(std::move(onValueChangeCallback));
        if (group) group->AddNestedWidget(widget);
        return widget;
    }

private:
    static TValue FromSlider(float raw) { return static_cast<TValue>(raw); }
    static float ToSlider(TValue value) { return static_cast<float>(value); }
    static std::string ChangedText(TValue value) {
        if constexpr (std::is_same_v<TValue, float>)
            return Module::General::Format("{0:0.00}", value);
        else
            return std::to_string(value);
    }
    static std::string SilentText(TValue value) {
        if constexpr (std::is_same_v<TValue, float>)
            return Module::General::Format("{0:0.0}", value);
        else
            return std::to_string(value);
    }
    static std::string BoundText(TValue value) { return Module::General::ToText(value); }
    static void SetText(const engine::Ref<engine::Text>& text, std::string value) {
        if (engine::Text* t = text.get()) t->SetText(std::move(value));
    }
};

}  // namespace Orvello::DevPanel
