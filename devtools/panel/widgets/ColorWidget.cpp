/*
 * Ties a picker and a separate alpha slider into one field. The slider's changes go into the
 * picker as its alpha channel, and the picker's event is passed on as OnColorChanged, so colour
 * and alpha edits reach callers by the same path. The picker holds the colour; the widget keeps no
 * copy.
 */
#include "devtools/panel/widgets/ColorWidget.h"

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"
#include "engine/ui/Slider.h"

namespace Orvello::DevPanel {

ColorWidget* ColorWidget::Create(DevMenu& devMenu, std::string_view label,
                                 std::function<void(const engine::Color&)> onColorChangeCallback,
                                 GroupWidget* group) {
    ColorWidget* widget = devMenu.AddWidget<ColorWidget>(label);
    if (!widget) return nullptr;
    if (onColorChangeCallback) widget->OnColorChanged.Subscribe(std::move(onColorChangeCallback));
    if (group) group->AddNestedWidget(widget);
    return widget;
}

void ColorWidget::Initialize(Section& section) {
    Widget::Initialize(section);
    if (SliderWidget* alpha = alphaSlider.get()) {
        alpha->Initialize(section);
        alpha->SetLabel("Alpha");
        alpha->SetMinValue(0.0f);
        alpha->SetMaxValue(1.0f);
        if (engine::Slider* s = alpha->slider.get()) s->SetValue(1.0f);
        // Subscribed after the range and starting value are set, so those moves do not reach the
        // picker.
        alpha->OnValueChanged.Subscribe([this](float value) {
            if (ColorPicker* picker = colorPicker.get()) picker->AssignColor(ColorValues::A, value);
        });
    }
    if (ColorPicker* picker = colorPicker.get()) {
        picker->onValueChanged.AddListener(
            [this](const engine::Color& color) { OnColorChanged.Invoke(color); });
        // A picker whose stored colour is not white reports this reset through the listener just
        // added; one already white stays quiet.
        picker->SetCurrentColor(engine::Color::white());
    }
}

engine::Color ColorWidget::CurrentColor() const {
    // Without a picker the answer is the clear colour, not the white a picker starts with.
    return colorPicker ? colorPicker->CurrentColor() : engine::Color::clear();
}

void ColorWidget::SetCurrentColor(const engine::Color& color) {
    if (ColorPicker* picker = colorPicker.get()) picker->SetCurrentColor(color);
}

}  // namespace Orvello::DevPanel
