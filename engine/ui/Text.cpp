/*
 * Parses a text's markup on demand and measures it for layout. The setters only store values;
 * parsedText notices a change by comparing its cache keys, and lines, preferred sizes and best fit
 * all start from its result. LayoutSettings gathers the measuring options from the current fields
 * and rectangle. The material functions at the end separate a text's own material from a shared
 * one.
 */
#include "engine/ui/Text.h"

#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAssets.h"

namespace engine {

void Text::SetText(std::string text) {
    text_ = std::move(text);
}

std::shared_ptr<Font> Text::font() const {
    // The fallback is not stored, so font_ stays null and the default is looked up at each call.
    return font_ ? font_ : Font::Default();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
}

void Text::SetFontSize(float size) {
    // Written as a negation so that NaN is rejected too. The old size stays.
    if (!(size > 0.0f)) {
        Debug::LogError("Text: font size must be positive");
        return;
    }
    fontSize_ = size;
}

void Text::SetSupportRichText(bool value) {
    richText_ = value;
}

const RichText::Result& Text::parsedText() const {
    // Compares everything the parse depends on. parsedSize_ starts at -1, which forces the first
    // parse even for an empty text.
    if (parsedFor_ != text_ || parsedSize_ != fontSize_ || parsedRich_ != richText_ ||
        parsedStyle_ != fontStyle_ || parsedSize_ < 0.0f) {
        if (richText_) {
            parsed_ = RichText::Parse(text_, fontSize_);
        } else {
            // Without markup the whole text becomes a single run, tags included, and leftovers of
            // the last parse are cleared.
            parsed_ = {};
            parsed_.plainText = text_;
            RichTextRun run;
            run.text = text_;
            parsed_.runs.push_back(std::move(run));
        }
        const bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
        const bool italic =
            fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
        for (auto& run : parsed_.runs) {
            // The text's style is added to the markup's: a Bold text with an italic run gives bold
            // italic, and no run can switch the bold off.
            run.bold = run.bold || bold;
            run.italic = run.italic || italic;
        }
        parsedFor_ = text_;
        parsedSize_ = fontSize_;
        parsedRich_ = richText_;
        parsedStyle_ = fontStyle_;
    }
    // A reference to the cache; the next parse after a change overwrites what it refers to.
    return parsed_;
}

std::shared_ptr<Sprite> Text::ResolveSprite(const RichTextSprite& tag) const {
    UiAssets* assets = UiAssets::Instance();
    if (!assets) return nullptr;
    const std::string& sheet = tag.sheet.empty() ? spriteSheet_ : tag.sheet;
    // A name takes precedence over an index. With no sheet in the tag and spriteSheet_ "Default",
    // the name "coin" loads "Default/coin".
    if (!tag.name.empty()) return assets->LoadSprite(sheet + "/" + tag.name);
    return assets->LoadSprite(sheet, tag.index);
}

TextLayout::Settings Text::LayoutSettings(float size, bool wrap) const {
    TextLayout::Settings s;
    s.fontSize = size;
    s.lineSpacing = lineSpacing_;
    // Wrapping needs both the caller's request and the Wrap mode, so a caller can switch it off
    // but not force it.
    s.wrap = wrap && horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.wrapWidth = rectTransform()->rect().width;
    return s;
}

float Text::fontSizeUsed() const {
    if (!autoSize_) return fontSize_;
    const Rect r = rectTransform()->rect();
    // Measures with the markup parsed at fontSize_, not at the size being sought.
    return TextLayout::BestFit(parsedText(), r.size(), LayoutSettings(fontSize_, true),
                               fontSizeMin_, fontSizeMax_);
}

std::vector<TextLayout::Line> Text::lines() const {
    return TextLayout::Layout(parsedText(), LayoutSettings(fontSizeUsed(), true));
}

float Text::preferredWidth() const {
    // Measured without wrapping, so the preferred width does not depend on the width the layout
    // has given.
    return TextLayout::Size(parsedText(), LayoutSettings(fontSize_, false)).x;
}

float Text::preferredHeight() const {
    // Depends on the rectangle's current width, so the width must be settled before this is asked.
    return TextLayout::Size(parsedText(), LayoutSettings(fontSize_, true)).y;
}

std::shared_ptr<Material> Text::fontMaterial() {
    if (!ownMaterial_) {
        const auto shared = material();
        // Copies the shared material, so edits stay with this text. The flag set below makes later
        // calls return the same copy.
        if (shared) material_ = std::make_shared<Material>(*shared);
        ownMaterial_ = true;
    }
    return material();
}

void Text::SetFontMaterial(std::shared_ptr<Material> material) {
    SetMaterial(std::move(material));
    // Counts the given material as this text's own, so fontMaterial returns it without copying.
    ownMaterial_ = true;
}

}  // namespace engine
