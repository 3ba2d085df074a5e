#pragma once
// Text: a UI text with rich-text markup (see RichText), a font by name, a
// size, alignment and colour, optional best-fit sizing between a minimum and
// a maximum, and inline sprites (<sprite=N> from `spriteSheet`, or named
// sheets). Headless it measures with TextLayout's glyph metric, which gives
// layout its preferred size; the drawing front end shapes with the font.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    /// The font by name; the default font when none is set.
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> font);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }

    /// Best fit: the largest size in [fontSizeMin, fontSizeMax] that fits
    /// the rectangle.
    bool enableAutoSizing() const { return autoSize_; }
    void SetEnableAutoSizing(bool value) { autoSize_ = value; }
    float fontSizeMin() const { return fontSizeMin_; }
    void SetFontSizeMin(float size) { fontSizeMin_ = size; }
    float fontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMax(float size) { fontSizeMax_ = size; }
    // The other common names of best fit.
    bool resizeTextForBestFit() const { return autoSize_; }
    void SetResizeTextForBestFit(bool value) { autoSize_ = value; }
    float resizeTextMinSize() const { return fontSizeMin_; }
    void SetResizeTextMinSize(float size) { fontSizeMin_ = size; }
    float resizeTextMaxSize() const { return fontSizeMax_; }
    void SetResizeTextMaxSize(float size) { fontSizeMax_ = size; }

    /// The size the text is drawn at: best fit's result, or fontSize.
    float fontSizeUsed() const;

    /// The material the text draws with (the graphic's material).
    std::shared_ptr<Material> fontSharedMaterial() const { return material(); }
    void SetFontSharedMaterial(std::shared_ptr<Material> material) {
        SetMaterial(std::move(material));
    }
    /// This text's own copy of its material, made on first access, so that
    /// changing it leaves other texts alone.
    std::shared_ptr<Material> fontMaterial();
    void SetFontMaterial(std::shared_ptr<Material> material);

    /// The sheet <sprite=N> and <sprite name="x"> draw from.
    const std::string& spriteSheet() const { return spriteSheet_; }
    void SetSpriteSheet(std::string sheet) { spriteSheet_ = std::move(sheet); }

    /// The markup parsed (plain text when rich text is off).
    const RichText::Result& parsedText() const;
    /// The sprite an inline sprite tag stands for (null, logged, if missing).
    std::shared_ptr<Sprite> ResolveSprite(const RichTextSprite& tag) const;
    /// Lines at fontSizeUsed, wrapped to the rectangle when wrapping.
    std::vector<TextLayout::Line> lines() const;

    // ILayoutElement: the text's own width (unwrapped) and its height when
    // wrapped to the current width, at fontSize.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", text_);
        v("font", font_);
        v("fontSize", fontSize_);
        v("fontStyle", fontStyle_);
        v("richText", richText_);
        v("alignment", alignment_);
        v("lineSpacing", lineSpacing_);
        v("horizontalOverflow", horizontalOverflow_);
        v("verticalOverflow", verticalOverflow_);
        v("enableAutoSizing", autoSize_);
        v("fontSizeMin", fontSizeMin_);
        v("fontSizeMax", fontSizeMax_);
        v("spriteSheet", spriteSheet_);
    }

private:
    TextLayout::Settings LayoutSettings(float size, bool wrap) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    float fontSize_ = 14.0f;
    FontStyle fontStyle_ = FontStyle::Normal;
    bool richText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool autoSize_ = false;
    float fontSizeMin_ = 10.0f;
    float fontSizeMax_ = 72.0f;
    std::string spriteSheet_ = "Default";
    bool ownMaterial_ = false;

    // Parse cache, keyed by what it depends on.
    mutable RichText::Result parsed_;
    mutable std::string parsedFor_;
    mutable float parsedSize_ = -1.0f;
    mutable bool parsedRich_ = true;
    mutable FontStyle parsedStyle_ = FontStyle::Normal;
};

}  // namespace engine
