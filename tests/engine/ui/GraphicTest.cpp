/*
 * Checks what images and text resolve to before drawing: sprites, sizes, fonts, materials, the
 * final colour, and whether masks let a pointer reach a graphic. Most checks read a result
 * straight after a setter, with no frame in between. Names that can't be found give null and an
 * error in the log, so failed lookups are checked on both sides. Expected sizes are in canvas
 * units and follow from the sprite, texture or rectangle set up just before.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "tests/support/engine/UiTestSupport.h"

namespace engine::test {
namespace {

class UiGraphic : public UiFixture {
protected:
    UiGraphic() { canvas_ = MakeCanvas("Hud"); }
    Canvas* canvas_;
};

TEST_F(UiGraphic, ImagesLoadSpritesByNameAndSizeToThem) {
    Image* image = Make<Image>("Icon", canvas_);
    // A name with a slash gives the sheet and then the sprite in it.
    image->SetSprite("TestIcons/Gem");
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->rect, Rect(64, 0, 64, 32));
    // A malformed entry is logged and left out, while the rest of its sheet stays usable.
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "UI: sprite sheet ui/sprites/TestIcons.json has a malformed sprite "
                               "\"Broken\"; skipped"));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(64, 32));
    // Both anchors are at one point after this, so the size no longer depends on the parent's.
    EXPECT_EQ(image->rectTransform()->anchorMin(), image->rectTransform()->anchorMax());

    // preserveAspect fits the sprite's 2:1 shape inside a square.
    image->rectTransform()->SetSizeDelta({100, 100});
    image->SetPreserveAspect(true);
    // A 2:1 sprite in a 100 x 100 box gets the full width and half the height, centred: y runs
    // from -25 to 25.
    EXPECT_EQ(image->drawingRect(), Rect(-50, -25, 100, 50));

    // Bare names search every sheet; sliced images prefer their border.
    image->SetSprite("Panel");
    image->SetType(Image::Type::Sliced);
    EXPECT_EQ(image->border(), Vector4(16, 16, 16, 24));
    // The preferred size is the sum of opposite borders: 16 + 16 across and 16 + 24 up.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 32);
    EXPECT_FLOAT_EQ(image->preferredHeight(), 40);
    image->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);

    // A failed lookup clears the sprite and does not keep "Panel".
    image->SetSprite("Nowhere");
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "UI: no sprite \"Nowhere\""));

    auto* raw = Make<RawImage>("Photo", canvas_);
    raw->SetTexture(std::make_shared<Texture>("photo", 640, 480));
    // Half of the texture's width is shown, so the native size is 640 x 0.5 by 480.
    raw->SetUvRect({0, 0, 0.5f, 1});
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform()->rect().size(), Vector2(320, 480));
}

TEST_F(UiGraphic, TextFitsResolvesSpritesAndFonts) {
    Text* text = Make<Text>("Title", canvas_);
    // Stops the box from stretching with the canvas, so the size delta alone sets it to 100 x 20.
    text->rectTransform()->SetAnchorMax({0, 0});
    text->rectTransform()->SetSizeDelta({100, 20});
    text->SetText("abcd <color=yellow>efgh</color>");
    text->SetEnableAutoSizing(true);
    text->SetFontSizeMin(4);
    text->SetFontSizeMax(40);
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    // Auto sizing picks a size between the limits of 4 and 40; switched off, the text returns to
    // its own size of 14.
    EXPECT_FLOAT_EQ(text->fontSizeUsed(), 16.0f);
    text->SetEnableAutoSizing(false);
    EXPECT_FLOAT_EQ(text->fontSizeUsed(), 14.0f);
    EXPECT_EQ(text->parsedText().plainText, "abcd efgh");
    // With rich text off, the tags are kept as plain characters.
    text->SetSupportRichText(false);
    EXPECT_EQ(text->parsedText().plainText, "abcd <color=yellow>efgh</color>");

    text->SetSupportRichText(true);
    text->SetText("<sprite=\"TestIcons\" index=1> x<sprite name=\"Coin\">");
    // The second tag names no sheet, so it is looked up in the one set here; the first brings its
    // own sheet and an index.
    text->SetSpriteSheet("TestIcons");
    const auto& sprites = text->parsedText().sprites;
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(text->ResolveSprite(sprites[0])->name, "Gem");
    EXPECT_EQ(text->ResolveSprite(sprites[1])->name, "Coin");

    // Fonts by name; the file is read only on demand.
    ASSERT_NE(text->font(), nullptr);
    EXPECT_EQ(text->font()->name(), "DejaVuSans");
    EXPECT_EQ(text->font()->path(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_FALSE(text->font()->dataLoaded());
    EXPECT_EQ(Font::Load("Comic"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "UI: no font \"Comic\""));

    // The material copy is the text's own.
    auto shared = text->fontSharedMaterial();
    auto own = text->fontMaterial();
    EXPECT_NE(own, shared);
    // A second call returns the same object, so repeated calls do not pile up copies.
    EXPECT_EQ(text->fontMaterial(), own);
}

TEST_F(UiGraphic, TintsAndGroupsCombineIntoTheDrawnColour) {
    Image* image = Make<Image>("Fade", canvas_);
    image->SetColor({1, 0.5f, 0.5f, 1});
    // The last argument keeps the tint's alpha out of the result; the tint's colour still applies.
    image->CrossFadeColor({0.5f, 1, 1, 0.5f}, 0.1f, true, false);
    auto* outer = canvas_->gameObject()->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    auto* inner = image->gameObject()->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.8f);
    // Colour and tint multiply to 0.5 in each channel. Alpha is 1 x 0.5 x 0.8 = 0.4 from the image
    // and the two groups; with the tint's alpha it would be 0.2.
    EXPECT_EQ(image->renderColor(), Color(0.5f, 0.5f, 0.5f, 0.4f));
    // Cuts off the outer group's 0.5 and leaves the inner 0.8.
    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image->renderColor().a, 0.8f);
    EXPECT_EQ(image->depth(), 0);
}

TEST_F(UiGraphic, MasksHideTheirChildrenFromPointers) {
    // A 200 x 200 viewport at the screen's centre with a wider child in it.
    RectTransform* view = MakeRect("View", canvas_, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                   {200, 200});
    view->gameObject()->AddComponent<Image>();
    auto* mask = view->gameObject()->AddComponent<Mask>();
    RectTransform* row = MakeRect("Row", view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                  {600, 50});
    Image* item = row->gameObject()->AddComponent<Image>();
    Frame();
    // The view covers x from 440 to 640 and the row from 240 to 840, so x = 790 is on the row but
    // outside the view.
    const Vector2 inside(540, 960), outside(540 + 250, 960);
    EXPECT_TRUE(item->Raycast(inside, nullptr));
    EXPECT_FALSE(item->Raycast(outside, nullptr));  // on the item, but masked out

    mask->SetEnabled(false);
    EXPECT_TRUE(item->Raycast(outside, nullptr));
    // The rectangle mask clips pointers by itself, while the other mask stays disabled.
    view->gameObject()->AddComponent<RectMask2D>();
    EXPECT_FALSE(item->Raycast(outside, nullptr));
}

}  // namespace
}  // namespace engine::test
