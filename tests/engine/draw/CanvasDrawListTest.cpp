// The canvas draw list: drawing order and batching, image fills and slices,
// masks as scissor rectangles, canvas-group alpha, texts laid out with the
// real font (rich-text colours, inline sprites, alignment, truncation), the
// material programs with their values and coordinates, outlined text, mesh
// graphics, code-made textures and particles in canvas order.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw/CanvasDrawList.h"
#include "engine/draw/SceneDrawList.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/engine/UiTestSupport.h"

namespace engine {
namespace {

using Source = CanvasDrawCommand::Source;
using Program = CanvasProgramId;

// A graphic of its own mesh: one triangle with a red, a green and a blue
// corner; counts its rebuilds.
class TriangleGraphic : public Graphic {
public:
    int rebuilds = 0;

protected:
    void OnPopulateMesh(Mesh& mesh) override {
        ++rebuilds;
        mesh.SetVertices({{-10, -10, 0}, {0, 10, 0}, {10, -10, 0}});
        mesh.SetColors({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}});
        mesh.SetTriangles({0, 1, 2});
    }
};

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

    /// A 100 x 100 element centred at `at` (pixels from the screen's centre).
    template <class T>
    T* At(const std::string& name, Canvas* canvas, Vector2 at = {}) {
        RectTransform* rt = MakeRect(name, canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                     {100, 100});
        return rt->gameObject()->AddComponent<T>();
    }
    static std::shared_ptr<Material> Ring(float arc1) {
        auto m = Material::Create("UI/RadialArc");
        m->SetFloat("_Arc1", arc1);
        return m;
    }
    /// Box of the vertices [first, first + count).
    Rect Box(size_t first, size_t count) const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (size_t i = first; i < first + count; ++i) {
            const Vector3 p = list_.geometry().vertices[i].position;
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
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

TEST_F(CanvasDrawListTest, NestedCanvasesSortByTheirOrderAtAnyDepthAsPointersFindThem) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Under one root: a window (10) whose popup canvas (30) comes before the
    // window's footer, a second window (20), and a badge canvas of the root's
    // own order (0) that a later root image covers.
    Canvas* root = MakeCanvas("Root");
    auto window = [&](const std::string& name, Component* parent, int order) {
        RectTransform* rt = MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
        auto* canvas = rt->gameObject()->AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
        rt->gameObject()->AddComponent<GraphicRaycaster>();
        return rt;
    };
    RectTransform* first = window("First", root, 10);
    Make<Image>("FirstPanel", first);
    RectTransform* popup = window("Popup", first, 30);
    Make<Image>("PopupPanel", popup);
    Make<Image>("FirstFooter", first);
    RectTransform* second = window("Second", root, 20);
    Make<Image>("SecondPanel", second);
    RectTransform* badge = window("Badge", root, 0);
    Make<Image>("BadgeImage", badge);
    Make<Image>("RootCover", root);
    // Root's own images come first in the hierarchy, then the windows.
    Make<Image>("RootBack", root)->transform()->SetSiblingIndex(0);
    Build();

    // Each quad's name, in drawing order, from its colour.
    const std::vector<std::string> names = {"RootBack",    "FirstPanel",  "PopupPanel",
                                            "FirstFooter", "SecondPanel", "BadgeImage",
                                            "RootCover"};
    for (size_t i = 0; i < names.size(); ++i)
        GameObject::Find(names[i])->GetComponent<Image>()->SetColor(
            Color32(static_cast<uint8_t>(10 * (i + 1)), 0, 0, 255));
    Build();
    std::vector<std::string> drawn;
    const auto& v = list_.geometry().vertices;
    for (size_t q = 0; q < v.size(); q += 4) drawn.push_back(names[v[q].color.r / 10 - 1]);
    EXPECT_EQ(drawn, (std::vector<std::string>{"RootBack", "BadgeImage", "RootCover", "FirstPanel",
                                               "FirstFooter", "SecondPanel", "PopupPanel"}));

    // Pointers find them in the reverse order.
    PointerEventData data(EventSystem::current());
    data.position = {540, 960};
    std::vector<RaycastResult> results;
    EventSystem::current()->RaycastAll(data, results);
    std::vector<std::string> hit;
    for (const auto& r : results) hit.push_back(r.gameObject->name());
    EXPECT_EQ(hit, std::vector<std::string>(drawn.rbegin(), drawn.rend()));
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

TEST_F(CanvasDrawListTest, MaterialProgramsDrawInCommandsOfTheirOwnWithTheirValues) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto ring = Ring(270.0f);
    At<Image>("Plain", canvas);
    Image* a = At<Image>("RingA", canvas, {-200, 0});
    a->SetMaterial(ring);
    At<Image>("RingB", canvas, {200, 0})->SetMaterial(ring);  // the same material: one batch
    At<Image>("RingC", canvas, {0, 200})->SetMaterial(Ring(90.0f));
    Build();

    const auto& cmds = list_.commands();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].program, Program::Default);
    EXPECT_EQ(cmds[1].program, Program::RadialArc);
    EXPECT_EQ(cmds[1].indexCount, 12u);
    EXPECT_EQ(cmds[1].params[0], 270.0f);
    EXPECT_EQ(cmds[1].params[2], 0.25f);  // the thickness's fallback
    EXPECT_EQ(cmds[2].params[0], 90.0f);
    // Ring vertices carry the unit disc of their rectangle; plain ones nothing.
    const auto& v = list_.geometry().vertices;
    EXPECT_EQ(v[0].normal, Vector3(0, 0, -1));
    EXPECT_EQ(v[4].normal, Vector3(-1, -1, 0));
    EXPECT_EQ(v[6].normal, Vector3(1, 1, 0));

    // A change of the material's values shows at the next build.
    ring->SetFloat("_Arc1", 0.0f);
    Build();
    EXPECT_EQ(list_.commands()[1].params[0], 0.0f);

    // The sliced fill's vertices carry their fraction of the world rectangle
    // the slider gives (here the image's own: 490..590 x 910..1010).
    auto fill = Material::Create("UI/SlicedFill");
    fill->SetVector("_Pivot", Vector4(490, 910, 0, 0));
    fill->SetVector("_Size", Vector4(200, 100, 0, 0));
    a->SetMaterial(fill);
    Build();
    ASSERT_EQ(list_.commands()[1].program, Program::SlicedFill);
    const Rect box = Box(4, 4);  // RingA's quad, now filled
    EXPECT_FLOAT_EQ(box.xMin(), 290.0f);
    EXPECT_NEAR(v[4].normal.x, (290.0f - 490.0f) / 200.0f, 1e-5f);
    EXPECT_NEAR(v[4].normal.y, 0.0f, 1e-5f);
}

TEST_F(CanvasDrawListTest, AChartMaterialOnAGraphicIsDrawnWithoutItAndReportedOnce) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto chart = Material::Create("UI/Chart");
    At<Image>("A", canvas)->SetMaterial(chart);
    At<Image>("B", canvas)->SetMaterial(chart);
    Build();
    Build();
    ASSERT_EQ(list_.commands().size(), 1u);
    EXPECT_EQ(list_.commands()[0].program, Program::Default);
    EXPECT_EQ(log().Texts(LogLevel::Warning),
              std::vector<std::string>{"Shader \"UI/Chart\" draws only into textures "
                                       "(Graphics::Blit); \"A\" is drawn without it"});
}

TEST_F(CanvasDrawListTest, FontMaterialsDrawShadowsThenOutlinesThenLetters) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                 {600, 100});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("ab");
    text->SetColor({1, 1, 1, 0.5f});
    auto enemy = Material::Create("UI/Font");
    enemy->SetColor("_OutlineColor", Color::black());
    enemy->SetFloat("_OutlineWidth", 3.0f);
    enemy->SetColor("_ShadowColor", {0, 0, 1, 1});
    enemy->SetVector("_ShadowOffset", Vector4(5, -5, 0, 0));
    enemy->SetColor("_FaceColor", {1, 1, 0, 1});
    auto player = Material::Create("UI/Font");
    player->SetColor("_OutlineColor", Color::red());
    player->SetFloat("_OutlineWidth", 3.0f);
    text->SetFontSharedMaterial(enemy);
    Build();
    if (!atlas_.Usable(*text->font())) GTEST_SKIP() << "the DejaVu font is not installed";

    // One batch of the atlas: two shadows, two outlines, two letters.
    ASSERT_EQ(list_.commands().size(), 1u);
    EXPECT_EQ(list_.commands()[0].source, Source::FontAtlas);
    EXPECT_EQ(list_.commands()[0].program, Program::Default);
    ASSERT_EQ(list_.geometry().vertices.size(), 6u * 4u);
    const auto& v = list_.geometry().vertices;
    EXPECT_EQ(v[0].color, Color32(0, 0, 255, 128));   // shadow, the text's alpha
    EXPECT_EQ(v[8].color, Color32(0, 0, 0, 128));     // outline
    EXPECT_EQ(v[16].color, Color32(255, 255, 0, 128));  // letter, face-tinted
    // An outline is its letter grown by its width (at least); the shadow is
    // the outline moved by the offset.
    const Rect letter = Box(16, 4), outline = Box(8, 4), shadow = Box(0, 4);
    EXPECT_LE(outline.xMin(), letter.xMin() - 3.0f);
    EXPECT_GE(outline.xMax(), letter.xMax() + 3.0f);
    EXPECT_NEAR(shadow.xMin() - outline.xMin(), 5.0f, 1e-3f);
    EXPECT_NEAR(shadow.yMax() - outline.yMax(), -5.0f, 1e-3f);

    // Swapped at run time, as damage numbers do by victim: no shadow, a red outline.
    text->SetFontSharedMaterial(player);
    Build();
    ASSERT_EQ(list_.geometry().vertices.size(), 4u * 4u);
    EXPECT_EQ(list_.geometry().vertices[0].color, Color32(255, 0, 0, 128));
    EXPECT_EQ(list_.geometry().vertices[8].color, Color32(255, 255, 255, 128));
    text->SetFontSharedMaterial(nullptr);
    Build();
    EXPECT_EQ(list_.geometry().vertices.size(), 2u * 4u);
}

TEST_F(CanvasDrawListTest, AnOutlineComponentRingsItsTextUnlessAFontMaterialStylesIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                 {600, 100});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("ab");
    text->SetColor({1, 1, 1, 0.5f});
    auto* outline = rt->gameObject()->AddComponent<Outline>();
    outline->SetEffectColor(Color::black());
    outline->SetEffectDistance({2, -3});
    Build();
    if (!atlas_.Usable(*text->font())) GTEST_SKIP() << "the DejaVu font is not installed";

    // Two rings under two letters, one batch; the ring as wide as the
    // distance's larger part and as opaque as the text.
    ASSERT_EQ(list_.commands().size(), 1u);
    ASSERT_EQ(list_.geometry().vertices.size(), 4u * 4u);
    const auto& v = list_.geometry().vertices;
    EXPECT_EQ(v[0].color, Color32(0, 0, 0, 128));
    EXPECT_EQ(v[8].color, Color32(255, 255, 255, 128));
    const Rect ring = Box(0, 4), letter = Box(8, 4);
    EXPECT_LE(ring.xMin(), letter.xMin() - 3.0f);
    EXPECT_GE(ring.yMax(), letter.yMax() + 3.0f);

    // Switched off or clear: the letters alone.
    outline->SetEnabled(false);
    Build();
    EXPECT_EQ(list_.geometry().vertices.size(), 2u * 4u);
    outline->SetEnabled(true);
    outline->SetEffectColor(Color::clear());
    Build();
    EXPECT_EQ(list_.geometry().vertices.size(), 2u * 4u);

    // A font material's own look wins.
    outline->SetEffectColor(Color::black());
    auto red = Material::Create("UI/Font");
    red->SetColor("_OutlineColor", Color::red());
    red->SetFloat("_OutlineWidth", 3.0f);
    text->SetFontSharedMaterial(red);
    Build();
    ASSERT_EQ(list_.geometry().vertices.size(), 4u * 4u);
    EXPECT_EQ(list_.geometry().vertices[0].color, Color32(255, 0, 0, 128));
}

TEST_F(CanvasDrawListTest, MeshGraphicsAndCodeTexturesDrawInCanvasOrder) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    At<Image>("Under", canvas);
    auto* mesh = At<TriangleGraphic>("Mesh", canvas, {50, 50});
    auto* raw = At<RawImage>("Over", canvas);
    auto texture = std::make_shared<Texture2D>(4, 4);
    raw->SetTexture(texture);
    group->SetAlpha(0.5f);
    mesh->CrossFadeColor({1, 1, 1, 0.5f}, 0.0f, false, true);
    Build();

    const auto& cmds = list_.commands();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].source, Source::White);  // the image and the mesh
    EXPECT_EQ(cmds[0].indexCount, 6u + 3u);
    EXPECT_EQ(cmds[1].source, Source::Texture);
    EXPECT_EQ(cmds[1].texture, texture);
    // The mesh in local units around its rectangle's centre (590, 1010);
    // its colours under the tint and the group's alpha.
    const auto& v = list_.geometry().vertices;
    EXPECT_EQ(v[4].position, Vector3(580, 1000, 0));
    EXPECT_EQ(v[5].position, Vector3(590, 1020, 0));
    EXPECT_EQ(v[4].color, Color32(255, 0, 0, 64));
    EXPECT_EQ(v[6].color, Color32(0, 0, 255, 32));
    EXPECT_EQ(list_.geometry().indices[6], 4u);

    // Rebuilt when marked dirty or resized, not otherwise.
    const int rebuilds = mesh->rebuilds;
    Build();
    EXPECT_EQ(mesh->rebuilds, rebuilds);
    mesh->SetVerticesDirty();
    Build();
    EXPECT_EQ(mesh->rebuilds, rebuilds + 1);
    mesh->rectTransform()->SetSizeDelta({50, 50});
    Build();
    EXPECT_EQ(mesh->rebuilds, rebuilds + 2);
}

TEST_F(CanvasDrawListTest, ParticlesUnderACanvasDrawInItsOrderAndNotInTheScene) {
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>();
    auto emit = [](GameObject* go, int count) {
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main().startSpeed = 0.0f;
        ps->main().startSize = 20.0f;
        ps->main().startColor = Color::yellow();
        ps->shape().enabled = false;
        ps->Emit(count);
        return ps;
    };
    // A result window (sorting 10) with confetti over its opaque panel; a
    // window below it (sorting 5) drawn after it in the hierarchy.
    Canvas* root = MakeCanvas("Root");
    RectTransform* result = MakeRect("Result", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* window = result->gameObject()->AddComponent<Canvas>();
    window->SetOverrideSorting(true);
    window->SetSortingOrder(10);
    Make<Image>("Panel", result);
    RectTransform* confetti = MakeRect("Confetti", result, {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {0.5f, 0.5f}, {100, 0}, {10, 10});
    emit(confetti->gameObject(), 3);
    RectTransform* below = MakeRect("Below", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* belowCanvas = below->gameObject()->AddComponent<Canvas>();
    belowCanvas->SetOverrideSorting(true);
    belowCanvas->SetSortingOrder(5);
    Make<Image>("BelowPanel", below);
    emit(GameObject::Create("Sparks"), 2);  // in the world
    Build();

    const auto& cmds = list_.commands();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].program, Program::Default);  // both panels, the lower window first
    EXPECT_EQ(cmds[0].indexCount, 12u);
    EXPECT_EQ(cmds[1].program, Program::ParticleDisc);
    EXPECT_EQ(cmds[1].indexCount, 3u * 6u);
    // Each piece a 20-pixel square around its point, in the canvas's pixels
    // (the screen's centre is 540, 960).
    const Rect piece = Box(8, 4);
    EXPECT_FLOAT_EQ(piece.width, 20.0f);
    EXPECT_FLOAT_EQ(piece.center().x, 640.0f);
    EXPECT_FLOAT_EQ(piece.center().y, 960.0f);
    EXPECT_EQ(list_.geometry().vertices[8].normal, Vector3(-1, -1, 0));

    SceneDrawList scene;
    scene.Build();
    ASSERT_EQ(scene.views().size(), 1u);
    ASSERT_EQ(scene.views()[0].transparent.size(), 1u) << "only the world's sparks";
    EXPECT_EQ(scene.views()[0].transparent[0].geometry->vertices.size(), 2u * 4u);
}

}  // namespace
}  // namespace engine
