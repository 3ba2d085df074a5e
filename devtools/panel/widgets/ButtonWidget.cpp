/*
 * Wraps an engine button as a panel widget and passes its clicks on. A click reaches the button's
 * own onClick, whose listener from Initialize raises the widget's OnClick, where Create and other
 * code subscribe.
 */
#include "devtools/panel/widgets/ButtonWidget.h"

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"
#include "engine/ui/Image.h"

namespace Orvello::DevPanel {

ButtonWidget* ButtonWidget::Create(DevMenu& devMenu, std::string_view label,
                                   const std::optional<std::string>& caption,
                                   std::function<void()> onClickCallback, GroupWidget* group) {
    ButtonWidget* widget = devMenu.AddWidget<ButtonWidget>(label);
    if (!widget) return nullptr;
    // No value keeps the template's caption, whereas an empty string overwrites it with blank
    // text.
    if (caption) widget->SetCaption(*caption);
    // An empty function is not subscribed, as invoking one would throw std::bad_function_call.
    if (onClickCallback) widget->OnClick.Subscribe(std::move(onClickCallback));
    if (group) group->AddNestedWidget(widget);
    return widget;
}

void ButtonWidget::Initialize(Section& section) {
    // The base call records the section and index that ID needs, so an override has to keep it.
    Widget::Initialize(section);
    if (engine::Button* b = button.get()) b->onClick.AddListener([this] { OnClick.Invoke(); });
}

std::string ButtonWidget::Caption() const {
    return caption ? caption->text() : std::string();
}

void ButtonWidget::SetCaption(std::string_view text) {
    if (engine::Text* t = caption.get()) t->SetText(std::string(text));
}

engine::Color ButtonWidget::CaptionColor() const {
    return caption ? caption->color() : engine::Color::clear();
}

void ButtonWidget::SetCaptionColor(const engine::Color& color) {
    if (engine::Text* t = caption.get()) t->SetColor(color);
}

engine::Color ButtonWidget::ButtonColor() const {
    // Either the button or its image may be absent; both cases read as the clear colour.
    const engine::Image* image = button ? button->image() : nullptr;
    return image ? image->color() : engine::Color::clear();
}

void ButtonWidget::SetButtonColor(const engine::Color& color) {
    if (engine::Image* image = button ? button->image() : nullptr) image->SetColor(color);
}

}  // namespace Orvello::DevPanel
