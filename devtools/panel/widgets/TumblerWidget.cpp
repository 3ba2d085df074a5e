/*
 * Holds one boolean, isOn, and shows it by activating one of two indicator objects. A button click
 * runs Toggle, which goes through SetValue: store, repaint, then notify. SetValueWithoutNotify
 * does the same without the event. The colours are read from and written to the images themselves,
 * so the widget has no copy that could differ from them.
 */
#include "devtools/panel/widgets/TumblerWidget.h"

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"

namespace Orvello::DevPanel {

namespace {

engine::Color ColorOf(const engine::Ref<engine::Image>& image) {
    // A missing image reads as the clear colour, so a caller cannot tell it from an image that
    // really is clear.
    return image ? image->color() : engine::Color::clear();
}

void Paint(const engine::Ref<engine::Image>& image, const engine::Color& color) {
    if (engine::Image* i = image.get()) i->SetColor(color);
}

}  // namespace

TumblerWidget* TumblerWidget::Create(DevMenu& devMenu, std::string_view label, bool value,
                                     std::function<void(bool)> onValueChangeCallback,
                                     GroupWidget* group) {
    TumblerWidget* widget = devMenu.AddWidget<TumblerWidget>(label);
    if (!widget) return nullptr;
    // Goes through the silent setter, so giving the starting value raises no event.
    widget->SetValueWithoutNotify(value);
    if (onValueChangeCallback) widget->OnValueChanged.Subscribe(std::move(onValueChangeCallback));
    if (group) group->AddNestedWidget(widget);
    return widget;
}

void TumblerWidget::Initialize(Section& section) {
    Widget::Initialize(section);
    // isOn is one of the visited fields and may already be true here, so the indicators are
    // matched to it before the first click.
    Repaint();
    if (engine::Button* b = button.get()) b->onClick.AddListener([this] { Toggle(); });
}

void TumblerWidget::SetValue(bool value) {
    isOn = value;
    Repaint();
    // Raised last, so a handler that reads Value() or looks at the indicators finds the new state.
    OnValueChanged.Invoke(isOn);
}

void TumblerWidget::SetValueWithoutNotify(bool value) {
    isOn = value;
    Repaint();
}

void TumblerWidget::Repaint() {
    if (engine::Image* on = indicatorOn.get()) on->gameObject()->SetActive(isOn);
    if (engine::Image* off = indicatorOff.get()) off->gameObject()->SetActive(!isOn);
}

engine::Color TumblerWidget::ColorOn() const {
    return ColorOf(indicatorOn);
}
void TumblerWidget::SetColorOn(const engine::Color& color) {
    Paint(indicatorOn, color);
}
engine::Color TumblerWidget::ColorOff() const {
    return ColorOf(indicatorOff);
}
void TumblerWidget::SetColorOff(const engine::Color& color) {
    Paint(indicatorOff, color);
}
engine::Color TumblerWidget::ColorBackground() const {
    return ColorOf(background);
}
void TumblerWidget::SetColorBackground(const engine::Color& color) {
    Paint(background, color);
}

}  // namespace Orvello::DevPanel
