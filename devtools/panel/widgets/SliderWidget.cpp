#include "devtools/panel/widgets/SliderWidget.h"

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"
#include "devtools/panel/widgets/SliderTexts.h"
#include "engine/math/Mathf.h"
#include "library/extensions/Extensions.h"

namespace Orvello::DevPanel {

SliderWidget* SliderWidget::Create(DevMenu& devMenu, std::string_view label, float min, float max,
                                   float value, std::function<void(float)> onValueChangeCallback,
                                   GroupWidget* group) {
    SliderWidget* widget = devMenu.AddWidget<SliderWidget>(label);
    if (!widget) return nullptr;
    widget->SetMinValue(min);
    widget->SetMaxValue(max);
    widget->SetValue(value);
    if (onValueChangeCallback) widget->OnValueChanged.Subscribe(std::move(onValueChangeCallback));
    if (group) group->AddNestedWidget(widget);
    return widget;
}

void SliderWidget::Initialize(Section& section) {
    Widget::Initialize(section);
    engine::Slider* s = slider.get();
    if (!s) return;
    s->onValueChanged.AddListener([this](float value) {
        SetSliderText(sliderValue, Module::General::Format("{0:0.00}", value));
        OnValueChanged.Invoke(value);
    });
    s->SetValue(s->minValue());
}

float SliderWidget::Value() const {
    return slider ? slider->value() : 0.0f;
}

void SliderWidget::SetValue(float value) {
    if (engine::Slider* s = slider.get()) s->SetValue(value);
}

float SliderWidget::MinValue() const {
    return slider ? slider->minValue() : 0.0f;
}

void SliderWidget::SetMinValue(float value) {
    if (engine::Slider* s = slider.get()) s->SetMinValue(value);
    SetSliderText(minValue, Module::General::ToText(value));
}

float SliderWidget::MaxValue() const {
    return slider ? slider->maxValue() : 0.0f;
}

void SliderWidget::SetMaxValue(float value) {
    if (engine::Slider* s = slider.get()) s->SetMaxValue(value);
    SetSliderText(maxValue, Module::General::ToText(value));
}

void SliderWidget::SetValueWithoutNotify(float value) {
    engine::Slider* s = slider.get();
    if (!s) return;
    const float clamped = engine::Mathf::Clamp(value, s->minValue(), s->maxValue());
    SetSliderText(sliderValue, Module::General::Format("{0:0.0}", clamped));
    s->SetValueWithoutNotify(clamped);
}

}  // namespace Orvello::DevPanel
