#pragma once
// A multi-line text input with presentation controls: proportional or
// monospaced font, size, best fit and rich text. The panel shows read-only
// information in it; its input behaviour and events are the text input's.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "devtools/panel/FontStyle.h"
#include "devtools/panel/widgets/InputWidget.h"
#include "engine/ui/Font.h"

namespace Orvello::DevPanel {

class TextFieldWidget : public InputWidget {
public:
    static TextFieldWidget* Create(
        DevMenu& devMenu, std::string_view label = {},
        const std::optional<std::string>& placeholder = std::nullopt,
        const std::optional<std::string>& text = std::nullopt,
        std::function<void(const std::string&)> onValueChangeCallback = {},
        GroupWidget* group = nullptr);

    /// Starts proportional.
    void Initialize(Section& section) override;

    std::shared_ptr<engine::Font> Font() const;
    void SetFont(std::shared_ptr<engine::Font> font);
    Orvello::FontStyle FontStyle() const { return fontStyle; }
    void SetFontStyle(Orvello::FontStyle style);
    int TextSize() const;
    /// The font size and the largest size best fit may use.
    void SetTextSize(int size);
    bool TextBestFit() const;
    void SetTextBestFit(bool value);
    bool RichText() const;
    void SetRichText(bool value);

    template <class V>
    void Fields(V& v) {
        InputWidget::Fields(v);
        v("fontMono", fontMono);
        v("fontProportioanl", fontProportioanl);
    }

    std::shared_ptr<engine::Font> fontMono;
    std::shared_ptr<engine::Font> fontProportioanl;
    Orvello::FontStyle fontStyle = Orvello::FontStyle::Proportional;

private:
    engine::Text* TextComponent() const;
};

}  // namespace Orvello::DevPanel
