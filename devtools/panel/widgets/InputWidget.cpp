/*
 * Wraps an engine input field and forwards its end-of-edit event as OnValueChanged, once
 * Initialize has connected the two. The accessors go straight to the field, its text component or
 * its placeholder, so the widget holds no text or colour of its own. When the part they need is
 * missing, reads return a fallback and writes do nothing.
 */
#include "devtools/panel/widgets/InputWidget.h"

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

InputWidget* InputWidget::Create(DevMenu& devMenu, std::string_view label,
                                 const std::optional<std::string>& placeholder,
                                 const std::optional<std::string>& text,
                                 std::function<void(const std::string&)> onValueChangeCallback,
                                 GroupWidget* group) {
    InputWidget* widget = devMenu.AddWidget<InputWidget>(label);
    // Finish takes a reference, so a failed add has to be caught here.
    if (widget) Finish(*widget, placeholder, text, std::move(onValueChangeCallback), group);
    return widget;
}

void InputWidget::Finish(InputWidget& widget, const std::optional<std::string>& placeholder,
                         const std::optional<std::string>& text,
                         std::function<void(const std::string&)> onValueChangeCallback,
                         GroupWidget* group) {
    // An absent optional leaves what the template has, while an empty string is written and clears
    // it.
    if (placeholder) widget.SetPlaceholderText(*placeholder);
    if (text) widget.SetText(*text);
    if (onValueChangeCallback) widget.OnValueChanged.Subscribe(std::move(onValueChangeCallback));
    if (group) group->AddNestedWidget(&widget);
}

void InputWidget::Initialize(Section& section) {
    Widget::Initialize(section);
    // Only onEndEdit is connected, which is why neither typing nor SetText reaches OnValueChanged.
    if (engine::InputField* field = inputField.get())
        field->onEndEdit.AddListener([this](const std::string& value) { OnValueChanged.Invoke(value); });
}

std::string InputWidget::Text() const {
    // A missing field reads the same as an empty one.
    return inputField ? inputField->text() : std::string();
}

void InputWidget::SetText(std::string_view text) {
    if (engine::InputField* field = inputField.get()) field->SetText(std::string(text));
}

void InputWidget::SetTextWithoutNotify(std::string_view text) {
    if (engine::InputField* field = inputField.get())
        field->SetTextWithoutNotify(std::string(text));
}

engine::Color InputWidget::TextColor() const {
    const engine::Text* text = inputField ? inputField->textComponent() : nullptr;
    // The clear colour stands for a missing field or text component.
    return text ? text->color() : engine::Color::clear();
}

void InputWidget::SetTextColor(const engine::Color& color) {
    if (engine::Text* text = inputField ? inputField->textComponent() : nullptr)
        text->SetColor(color);
}

std::optional<std::string> InputWidget::PlaceholderText() const {
    // The placeholder can be any graphic and only a Text has words; the cast gives null for
    // another kind and for no placeholder at all.
    const auto* text =
        inputField ? dynamic_cast<const engine::Text*>(inputField->placeholder()) : nullptr;
    if (!text) return std::nullopt;
    return text->text();
}

void InputWidget::SetPlaceholderText(std::string_view value) {
    if (auto* text = inputField ? dynamic_cast<engine::Text*>(inputField->placeholder()) : nullptr)
        text->SetText(std::string(value));
}

engine::Color InputWidget::PlaceholderColor() const {
    // Colour needs no cast, since every graphic has one: a placeholder that is not a Text still
    // has a colour here, though PlaceholderText returns none.
    const engine::Graphic* placeholder = inputField ? inputField->placeholder() : nullptr;
    return placeholder ? placeholder->color() : engine::Color::clear();
}

void InputWidget::SetPlaceholderColor(const engine::Color& color) {
    if (engine::Graphic* placeholder = inputField ? inputField->placeholder() : nullptr)
        placeholder->SetColor(color);
}

}  // namespace Orvello::DevPanel
