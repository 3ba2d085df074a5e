#include "devtools/panel/widgets/SliderIntWidget.h"

#include <string>

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"
#include "devtools/panel/widgets/SliderTexts.h"
#include "engine/math/Mathf.h"

namespace Orvello::DevPanel {

namespace {
int Truncate(float value) {
    return static_cast<int>(value);
}
}  // namespace

SliderIntWidget* SliderIntWidget::Create(DevMenu& devMenu, std::string_view label, int min,
                                         int max, int value,
                                         std::function<void(int)> onValueChangeCallback,
                                         GroupWidget* group) {
    SliderIntWidget* widget = devMenu.AddWidget<SliderIntWidget>(label);
    if (!widget) return nullptr;
    widget->SetMinValue(min);
    widget->SetMaxValue(max);
    widget->SetValue(value);
    if (onValueChangeCallback) widget->OnValueChanged.Subscribe(std::move(onValueChangeCallback));
    if (group) group->AddNestedWidget(widget);
    return widget;
}

void SliderIntWidget::Initialize(Section& section) {
    Widget::Initialize(section);
    engine::Slider* s = slider.get();
    if (!s) return;
    s->onValueChanged.AddListener([this](float value) {
        const int whole = Truncate(value);
        SetSliderText(sliderValue, std::to_string(whole));
        OnValueChanged.Invoke(whole);
    });
    s->SetValue(static_cast<float>(Truncate(s->minValue())));
}

int SliderIntWidget::Value() const {
    return slider ? Truncate(slider->value()) : 0;
}

void SliderIntWidget::SetValue(int value) {
    if (engine::Slider* s = slider.get()) s->SetValue(static_cast<float>(value));
}

int SliderIntWidget::MinValue() const {
    return slider ? Truncate(slider->minValue()) : 0;
}

void SliderIntWidget::SetMinValue(int value) {
    if (engine::Slider* s = slider.get()) s->SetMinValue(static_cast<float>(value));
    SetSliderText(minValue, std::to_string(value));
}

int SliderIntWidget::MaxValue() const {
    return slider ? Truncate(slider->maxValue()) : 0;
}

void SliderIntWidget::SetMaxValue(int value) {
    if (engine::Slider* s = slider.get()) s->SetMaxValue(static_cast<float>(value));
    SetSliderText(maxValue, std::to_string(value));
}

void SliderIntWidget::SetValueWithoutNotify(int value) {
    engine::Slider* s = slider.get();
    if (!s) return;
    const int whole =
        Truncate(engine::Mathf::Clamp(static_cast<float>(value), s->minValue(), s->maxValue()));
    SetSliderText(sliderValue, std::to_string(whole));
    s->SetValueWithoutNotify(static_cast<float>(whole));
}

}  // namespace Orvello::DevPanel
