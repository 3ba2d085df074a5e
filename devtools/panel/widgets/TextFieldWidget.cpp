/*
 * Adds font, size, best-fit and rich-text control to the text input by working directly on the
 * input field's text component. Each accessor fetches that component again through TextComponent,
 * so without one the getters return a neutral value and the component setters do nothing. Of these
 * settings only the font style is held in the widget itself.
 */
#include "devtools/panel/widgets/TextFieldWidget.h"

#include <cmath>

#include "devtools/panel/DevMenu.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

TextFieldWidget* TextFieldWidget::Create(
    DevMenu& devMenu, std::string_view label, const std::optional<std::string>& placeholder,
    const std::optional<std::string>& text,
    std::function<void(const std::string&)> onValueChangeCallback, GroupWidget* group) {
    TextFieldWidget* widget = devMenu.AddWidget<TextFieldWidget>(label);
    if (widget) Finish(*widget, placeholder, text, std::move(onValueChangeCallback), group);
    return widget;
}

void TextFieldWidget::Initialize(Section& section) {
    InputWidget::Initialize(section);
    fontStyle = Orvello::FontStyle::Proportional;
    // Sets the font to match the style stored just above; the two have to change together, as they
    // do in SetFontStyle.
    if (engine::Text* text = TextComponent()) text->SetFont(fontProportioanl);
}

engine::Text* TextFieldWidget::TextComponent() const {
    return inputField ? inputField->textComponent() : nullptr;
}

std::shared_ptr<engine::Font> TextFieldWidget::Font() const {
    const engine::Text* text = TextComponent();
    return text ? text->font() : nullptr;
}

// Leaves fontStyle as it was, so after a custom font FontStyle() still reports the last style
// chosen.
void TextFieldWidget::SetFont(std::shared_ptr<engine::Font> font) {
    if (engine::Text* text = TextComponent()) text->SetFont(std::move(font));
}

void TextFieldWidget::SetFontStyle(Orvello::FontStyle style) {
    fontStyle = style;
    // Any style other than Monospaced gets the proportional font.
    SetFont(style == Orvello::FontStyle::Monospaced ? fontMono : fontProportioanl);
}

int TextFieldWidget::TextSize() const {
    const engine::Text* text = TextComponent();
    // Rounds to the nearest whole size, so 13.6 reads as 14; 0 means there is no text component.
    return text ? static_cast<int>(std::lround(text->fontSize())) : 0;
}

void TextFieldWidget::SetTextSize(int size) {
    if (engine::Text* text = TextComponent()) {
        text->SetFontSize(static_cast<float>(size));
        // Best fit is limited by this maximum: going from 14 to 20 without raising it would hold
        // best-fit text at 14.
        text->SetResizeTextMaxSize(static_cast<float>(size));
    }
}

bool TextFieldWidget::TextBestFit() const {
    const engine::Text* text = TextComponent();
    return text && text->resizeTextForBestFit();
}

void TextFieldWidget::SetTextBestFit(bool value) {
    if (engine::Text* text = TextComponent()) text->SetResizeTextForBestFit(value);
}

bool TextFieldWidget::RichText() const {
    const engine::Text* text = TextComponent();
    return text && text->supportRichText();
}

void TextFieldWidget::SetRichText(bool value) {
    if (engine::Text* text = TextComponent()) text->SetSupportRichText(value);
}

}  // namespace Orvello::DevPanel
