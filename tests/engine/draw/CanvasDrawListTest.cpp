// The canvas draw list: drawing order and batching, image fills and slices,
// masks as scissor rectangles, canvas-group alpha, and texts laid out with
// the real font (rich-text colours, inline sprites, alignment, truncation).

#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using Source = CanvasDrawCommand::Source;

class CanvasDrawListTest : public test::UiFixture {
protected:
    CanvasDrawListTest() : list_(atlas_) {}

    void Build() {
        Frame();  // layout and placement
        list_.Build();
    }
    /// Screen area covered by a command's triangles.
    double Area(const CanvasDrawCommand& cmd) const {
        const auto& g = list_.geometry();
        double area = 0;
        for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; i += 3) {
            const Vector3 a = g.vertices[g.indices[i]].position;
            const Vector3 b = g.vertices[g.indices[i + 1]].position;
            const Vector3 c = g.vertices[g.indices[i + 2]].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
        }
        return area;
    }
    /// Area-weighted centre of a command's triangles.
    Vector2 Centroid(const CanvasDrawCommand& cmd) const {
        const auto& g = list_.geometry();
        double area = 0, x = 0, y = 0;
        for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; i += 3) {
            const Vector3 a = g.vertices[g.indices[i]].position;
            const Vector3 b = g.vertices[g.indices[i + 1]].position;
            const Vector3 c = g.vertices[g.indices[i + 2]].position;
            const double t = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
            area += t;
            x += t * (a.x + b.x + c.x) / 3.0;
            y += t * (a.y + b.y + c.y) / 3.0;
        }
        return area > 0 ? Vector2(float(x / area), float(y / area)) : Vector2();
    }
    /// A 200 x 100 image centred on the screen of 1080 x 1920.
    Image* CentredImage(Canvas* canvas) {
        RectTransform* rt = MakeRect("Image", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {}, {200, 100});
        return rt->gameObject()->AddComponent<Image>();
    }

    FontAtlas atlas_;
    CanvasDrawList list_;
};

TEST_F(CanvasDrawListTest, GraphicsDrawInHierarchyAndCanvasOrderAndBatchByTexture) {
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 1);
    auto* a = Make<Image>("A", bottom);
    a->SetColor({1, 0, 0, 1});
    auto* b = Make<Image>("B", bottom);
    b->SetColor({0, 1, 0, 1});
    auto* c = Make<Image>("C", top);
    c->SetColor({0, 0, 1, 1});
    Build();

    // Three white quads in one batch, bottom canvas first, siblings in order.
    ASSERT_EQ(list_.commands().size(), 1u);
    EXPECT_EQ(list_.commands()[0].source, Source::White);
    EXPECT_EQ(list_.commands()[0].indexCount, 18u);
    const auto& v = list_.geometry().vertices;
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0].color.r, 255);  // A
    EXPECT_EQ(v[4].color.g, 255);  // B
    EXPECT_EQ(v[8].color.b, 255);  // C, the higher sorting order, last
    // Full-screen quads of a 1080 x 1920 overlay.
    EXPECT_FLOAT_EQ(Area(list_.commands()[0]), 3.0 * 1080 * 1920);
}

TEST_F(CanvasDrawListTest, FilledImagesCoverTheirFillAmountFromTheirOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        double coverage;  // of the 200 x 100 rectangle
        Vector2 side;     // where the filled part's centre lies from the rect's centre
    };
    using M = Image::FillMethod;
    const Case cases[] = {
        {M::Horizontal, 0, true, 0.3f, 0.3, {-1, 0}},  // from the left
        {M::Horizontal, 1, true, 0.3f, 0.3, {1, 0}},   // from the right
        {M::Vertical, 0, true, 0.5f, 0.5, {0, -1}},    // from the bottom
        {M::Vertical, 1, true, 0.25f, 0.25, {0, 1}},   // from the top
        {M::Radial360, 2, true, 0.25f, 0.25, {1, 1}},  // top, clockwise: the upper right
        {M::Radial360, 2, false, 0.25f, 0.25, {-1, 1}},
        {M::Radial360, 0, true, 0.5f, 0.5, {-1, 0}},   // bottom, clockwise: the left half
        {M::Radial180, 0, true, 0.5f, 0.5, {-1, 0}},   // bottom edge, from the left
        {M::Radial90, 0, true, 1.0f, 1.0, {0, 0}},
        {M::Radial360, 1, true, 0.0f, 0.0, {0, 0}},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = CentredImage(canvas);
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        Build();
        const std::string what = "method " + std::to_string(int(c.method)) + " origin " +
                                 std::to_string(c.origin) + " amount " + std::to_string(c.amount);
        if (c.coverage == 0.0) {
            EXPECT_TRUE(list_.commands().empty() || list_.commands()[0].indexCount == 0) << what;
            continue;
        }
        ASSERT_EQ(list_.commands().size(), 1u) << what;
        EXPECT_NEAR(Area(list_.commands()[0]), c.coverage * 200 * 100, 1.0) << what;
        const Vector2 d = Centroid(list_.commands()[0]) - Vector2(540, 960);
        for (int axis = 0; axis < 2; ++axis) {
            const float got = axis == 0 ? d.x : d.y, want = axis == 0 ? c.side.x : c.side.y;
            if (want == 0)
                EXPECT_NEAR(got, 0.0f, 1.0f) << what;
            else
                EXPECT_GT(got * want, 5.0f) << what;
        }
    }
}

TEST_F(CanvasDrawListTest, SlicedImagesKeepTheirBorders) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = CentredImage(canvas);
    image->SetSprite("TestIcons/Panel");
    image->SetType(Image::Type::Sliced);
    Build();
    ASSERT_EQ(list_.commands().size(), 1u);
    EXPECT_EQ(list_.commands()[0].source, Source::Texture);
    EXPECT_EQ(list_.commands()[0].indexCount, 9u * 6u);
    EXPECT_NEAR(Area(list_.commands()[0]), 200.0 * 100.0, 0.5);
    // The lower-left corner cell keeps the border's size (16 px at 1 px per unit).
    const auto& v = list_.geometry().vertices;
    EXPECT_FLOAT_EQ(v[2].position.x - v[0].position.x, 16.0f);
    EXPECT_FLOAT_EQ(v[2].position.y - v[0].position.y, 16.0f);

    image->SetFillCenter(false);
    Build();
    EXPECT_EQ(list_.commands()[0].indexCount, 8u * 6u);
}

TEST_F(CanvasDrawListTest, MasksClipDescendantsAndMayHideTheirGraphic) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* view = MakeRect("View", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                   {300, 200});
    view->gameObject()->AddComponent<Image>();
    auto* mask = view->gameObject()->AddComponent<Mask>();
    RectTransform* inner = MakeRect("Inner", view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {100, 0}, {200, 100});
    inner->gameObject()->AddComponent<RectMask2D>();
    Make<Image>("Content", inner);
    Build();

    ASSERT_EQ(list_.commands().size(), 2u);
    EXPECT_FALSE(list_.commands()[0].clipped);  // the mask's own graphic
    const Rect& clip = list_.commands()[1].clip;
    ASSERT_TRUE(list_.commands()[1].clipped);
    // View spans x 390..690; Inner 540..740: the intersection.
    EXPECT_FLOAT_EQ(clip.xMin(), 540.0f);
    EXPECT_FLOAT_EQ(clip.xMax(), 690.0f);
    EXPECT_FLOAT_EQ(clip.yMin(), 910.0f);
    EXPECT_FLOAT_EQ(clip.yMax(), 1010.0f);

    mask->SetShowMaskGraphic(false);
    Build();
    // The mask's graphic is gone; the content draws, clipped.
    EXPECT_EQ(list_.geometry().vertices.size(), 4u);
}

TEST_F(CanvasDrawListTest, CanvasGroupsFadeTheirSubtree) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    auto* image = Make<Image>("Image", canvas);
    image->SetColor({1, 1, 1, 0.5f});
    Build();
    ASSERT_EQ(list_.geometry().vertices.size(), 4u);
    EXPECT_EQ(list_.geometry().vertices[0].color.a, 64);

    group->SetAlpha(0.0f);
    Build();
    EXPECT_TRUE(list_.geometry().vertices.empty());
}

// A window part hides itself by switching its own canvas off, as the
// transition's overlay does between wipes.
TEST_F(CanvasDrawListTest, ANestedCanvasSwitchedOffHidesItsSubtree) {
    Canvas* canvas = MakeCanvas("Window");
    Make<Image>("Back", canvas)->SetColor({0, 1, 0, 1});
    RectTransform* overlay = MakeRect("Overlay", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* part = overlay->gameObject()->AddComponent<Canvas>();
    overlay->gameObject()->AddComponent<Image>()->SetColor({0, 0, 0, 1});
    Make<Image>("Child", overlay)->SetColor({0, 0, 1, 1});
    part->SetEnabled(false);
    Build();
    ASSERT_EQ(list_.geometry().vertices.size(), 4u) << "only the window's own image";
    EXPECT_EQ(list_.geometry().vertices[0].color, Color32(0, 255, 0, 255));

    part->SetEnabled(true);
    Build();
    EXPECT_EQ(list_.geometry().vertices.size(), 12u);
}

TEST_F(CanvasDrawListTest, TextsDrawGlyphsWithRichTextColoursAndInlineSprites) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                 {600, 100});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetSpriteSheet("TestIcons");
    text->SetText("ab <color=#00FF00>cd</color><sprite=0>");
    text->SetAlignment(TextAnchor::MiddleRight);
    Build();
    if (!atlas_.Usable(*text->font())) GTEST_SKIP() << "the DejaVu font is not installed";

    // Four glyph quads (the space draws nothing) and a sprite quad.
    size_t glyphs = 0, sprites = 0;
    for (const auto& cmd : list_.commands())
        (cmd.source == Source::FontAtlas ? glyphs : sprites) += cmd.indexCount / 6;
    EXPECT_EQ(glyphs, 4u);
    EXPECT_EQ(sprites, 1u);
    EXPECT_GT(atlas_.glyphCount(), 0u);
    // The tag's colour on "c" and "d", the component's white on "a".
    const auto& v = list_.geometry().vertices;
    EXPECT_EQ(v[0].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(v[8].color, (Color32{0, 255, 0, 255}));
    // Right-aligned: the sprite ends at the rectangle's right edge (x 840).
    float right = 0;
    for (const auto& vert : v) right = std::max(right, vert.position.x);
    EXPECT_NEAR(right, 840.0f, 0.5f);
}

TEST_F(CanvasDrawListTest, TruncatedTextDropsLinesThatDoNotFit) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                 {600, 60});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);  // a line is 48 high: one fits
    text->SetText("one\ntwo\nthree");
    Build();
    if (!atlas_.Usable(*text->font())) GTEST_SKIP() << "the DejaVu font is not installed";
    EXPECT_EQ(list_.geometry().vertices.size(), 3u * 4u);

    text->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
    Build();
    EXPECT_EQ(list_.geometry().vertices.size(), 11u * 4u);
}

}  // namespace
}  // namespace engine
