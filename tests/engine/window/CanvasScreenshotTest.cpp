// What the canvas draws, read back from a real window: a test canvas over an
// opaque panel with two ring timers (0.25 and 0.75), a sliced bar filled to
// 0.4, outlined text with a shadow, a texture made in code in a raw image, a
// mesh graphic and confetti, each checked at known points against the CPU
// references of the canvas programs. Without a display the test runs itself
// again under a virtual X server (Mesa's software GL); it is skipped only
// when none can be started. BRAWLER_CANVAS_SHOT=<file.png> keeps the picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/draw/ImageFile.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/CanvasProgram.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/FrontEnd.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
namespace CP = CanvasPrograms;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr const char* kInnerRun = "BRAWLER_CANVAS_SCREENSHOT_INNER";
const Color kPanel(0.1f, 0.15f, 0.4f, 1.0f);

// A graphic of its own mesh: two quads side by side, cyan and orange.
class TwoToneGraphic : public Graphic {
protected:
    void OnPopulateMesh(Mesh& mesh) override {
        const Rect r = rectTransform()->rect();
        const float mid = r.center().x;
        mesh.SetVertices({{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {mid, r.yMax(), 0},
                          {mid, r.yMin(), 0}, {mid, r.yMin(), 0}, {mid, r.yMax(), 0},
                          {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}});
        const Color32 cyan(0, 230, 230, 255), orange(255, 140, 0, 255);
        mesh.SetColors({cyan, cyan, cyan, cyan, orange, orange, orange, orange});
        mesh.SetTriangles({0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4});
    }
};

class CanvasScreenshotTest : public test::EngineFixture {
protected:
    CanvasScreenshotTest() : savedRoot_(DataPath::Root()) {
        DataPath::SetRoot(test::TestDataDir());
        Screen::SetSize(kWidth, kHeight);
    }
    ~CanvasScreenshotTest() override { DataPath::SetRoot(savedRoot_); }

    /// An element of the canvas, `size` pixels, centred on (x, y) from the
    /// bottom left of the screen.
    template <class T>
    T* Place(const std::string& name, float x, float y, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        auto* rt = go->AddComponent<RectTransform>();
        go->transform()->SetParent(canvas_->transform(), false);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({x, y});
        return go->AddComponent<T>();
    }
    static std::shared_ptr<Material> Ring(float value) {
        auto m = Material::Create("UI/RadialArc");
        // As the revive timer sets it: a full timer trims nothing.
        m->SetFloat("_Arc1", 360.0f * (1.0f - value));
        m->SetFloat("_Arc2", 0.0f);
        m->SetFloat("_Thickness", 0.3f);
        return m;
    }

    /// The picture's colour at screen point (x, y), origin bottom left.
    Color At(float x, float y) const {
        const int px = static_cast<int>(std::floor(x));
        const int py = kHeight - 1 - static_cast<int>(std::floor(y));
        return Color(image_.At(px, py));
    }
    static bool Near(const Color& a, const Color& b, float tolerance = 0.06f) {
        return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
               std::fabs(a.b - b.b) <= tolerance;
    }
    static Color Over(const Color& top, float coverage, const Color& below) {
        const float a = top.a * coverage;
        return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
                top.b * a + below.b * (1 - a), 1.0f};
    }

    Canvas* canvas_ = nullptr;
    ImageRgba image_;

private:
    fs::path savedRoot_;
};

std::string Describe(const Color& c) {
    std::ostringstream s;
    s << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    return s.str();
}

TEST_F(CanvasScreenshotTest, TheCanvasDrawsRingsFillsOutlinesCodeTexturesMeshesAndConfetti) {
    if (!Window::DisplayAvailable()) {
        if (std::getenv(kInnerRun)) FAIL() << "no display under the virtual X server";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const test::DisplayRun run = test::RunUnderVirtualDisplay(
            std::string("env ") + kInnerRun + "=1 /proc/" + std::to_string(::getpid()) +
                "/exe --gtest_filter=" + info->test_suite_name() + "." + info->name(),
            1280, 720,
            fs::temp_directory_path() / ("brawler-canvas-shot-" + std::to_string(::getpid())));
        if (run.skipped) GTEST_SKIP() << run.reason;
        EXPECT_EQ(run.status, 0) << "The run under the virtual X server failed:\n" << run.output;
        return;
    }

    FrontEnd front;
    ASSERT_TRUE(front.Open({.width = kWidth, .height = kHeight, .vsync = false, .resizable = false}))
        << "no window with OpenGL 3.3";

    // The canvas: one pixel per unit, an opaque panel under everything.
    GameObject* root = GameObject::Create("Canvas");
    canvas_ = root->AddComponent<Canvas>();
    Place<Image>("Panel", kWidth * 0.5f, kHeight * 0.5f, {kWidth, kHeight})->SetColor(kPanel);

    const Color green(0.1f, 0.9f, 0.2f, 1.0f);
    Image* quarter = Place<Image>("RingQuarter", 80, 270, {120, 120});
    quarter->SetColor(green);
    quarter->SetMaterial(Ring(0.25f));
    Image* threeQuarters = Place<Image>("RingThreeQuarters", 220, 270, {120, 120});
    threeQuarters->SetColor(green);
    threeQuarters->SetMaterial(Ring(0.75f));

    // The sliced bar, fed as the sliced slider feeds its material.
    const Color orange(1.0f, 0.6f, 0.1f, 1.0f);
    Image* bar = Place<Image>("Bar", 470, 270, {300, 40});
    bar->SetType(Image::Type::Sliced);
    bar->SetColor(orange);
    auto fill = Material::Create("UI/SlicedFill");
    bar->SetMaterial(fill);

    // Outlined text with a shadow: a solid square glyph.
    Text* label = Place<Text>("Label", 80, 120, {120, 120});
    label->SetText("\xE2\x96\xA0");  // U+25A0
    label->SetFontSize(60);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color::white());
    auto font = Material::Create("UI/Font");
    font->SetColor("_OutlineColor", Color::red());
    font->SetFloat("_OutlineWidth", 4.0f);
    font->SetColor("_ShadowColor", Color::magenta());
    font->SetVector("_ShadowOffset", Vector4(8, -8, 0, 0));
    label->SetFontSharedMaterial(font);

    // A 2 x 2 texture made in code, row 0 at the bottom.
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixels({Color::red(), Color::green(), Color::blue(), Color::yellow()});
    texture->Apply();
    RawImage* raw = Place<RawImage>("CodeTexture", 220, 120, {100, 100});
    raw->SetTexture(texture);

    Place<TwoToneGraphic>("Mesh", 400, 120, {160, 100});

    // Confetti over everything: a burst that stays where it was emitted.
    GameObject* confettiObject = GameObject::Create("Confetti");
    auto* confettiRect = confettiObject->AddComponent<RectTransform>();
    confettiObject->transform()->SetParent(canvas_->transform(), false);
    confettiRect->SetAnchorMin({0, 0});
    confettiRect->SetAnchorMax({0, 0});
    confettiRect->SetAnchoredPosition({560, 120});
    auto* confetti = confettiObject->AddComponent<ParticleSystem>();
    confetti->SetRandomSeed(7);
    confetti->main().loop = false;
    confetti->main().startLifetime = 100.0f;
    confetti->main().startSpeed = 0.0f;
    confetti->main().startSize = 16.0f;
    confetti->main().startColor = MinMaxGradient(Color(1, 0.9f, 0.1f, 1), Color(1, 0.2f, 0.6f, 1));
    confetti->shape().shapeType = ParticleSystemShapeType::Circle;
    confetti->shape().radius = 50.0f;
    confetti->emission().rateOverTime = 0.0f;
    confetti->emission().bursts = {ParticleSystem::Burst{}};
    confetti->emission().bursts[0].count = 12.0f;
    confetti->Play();

    for (int i = 0; i < 3; ++i) {
        // The bar's fill values from its graphic, each frame, as the slider does.
        const Vector3 p = bar->transform()->position();
        const Vector3 s = bar->transform()->lossyScale();
        const Rect r = bar->rectTransform()->rect();
        fill->EnableKeyword("HORIZONTAL_FILL");
        fill->SetFloat("_Value", 0.4f);
        fill->SetVector("_Pivot", Vector4(p.x - r.width * s.x * 0.5f, p.y - r.height * s.y * 0.5f, 0, 0));
        fill->SetVector("_LossyScale", Vector4(s.x, s.y, 0, 0));
        fill->SetVector("_Size", Vector4(r.width * s.x, r.height * s.y, 0, 0));
        front.PumpEvents();
        engine().RunFrame(1.0f / 60.0f);
        front.RenderFrame();
    }
    ASSERT_TRUE(front.renderer().ReadPixels(kWidth, kHeight, image_));
    if (const char* keep = std::getenv("BRAWLER_CANVAS_SHOT")) ImageFile::WritePng(keep, image_);
    front.Show();
    EXPECT_EQ(log().Count(LogLevel::Warning) + log().Count(LogLevel::Error), 0u);

    // Rings: 51 pixels from the centre lies in the band (42..60); angles are
    // clockwise from 12 o'clock. A quarter left shows 270..360, three
    // quarters 90..360.
    struct RingPoint {
        Vector2 centre;
        float value;
        float angle;
        bool shown;
    };
    const RingPoint ringPoints[] = {
        {{80, 270}, 0.25f, 315, true},  {{80, 270}, 0.25f, 45, false},
        {{80, 270}, 0.25f, 135, false}, {{80, 270}, 0.25f, 225, false},
        {{220, 270}, 0.75f, 135, true}, {{220, 270}, 0.75f, 225, true},
        {{220, 270}, 0.75f, 315, true}, {{220, 270}, 0.75f, 45, false},
    };
    for (const RingPoint& rp : ringPoints) {
        const float a = rp.angle * Mathf::Deg2Rad;
        const Vector2 unit(std::sin(a), std::cos(a));
        const Vector2 point = rp.centre + unit * 51.0f;
        const CP::Params params = CP::Pack(*CP::Find("UI/RadialArc"), *Ring(rp.value));
        const float coverage = CP::RadialArcCoverage(params, unit * (51.0f / 60.0f), 1.0f / 60.0f);
        EXPECT_EQ(coverage > 0.5f, rp.shown) << "reference, ring " << rp.value << " at " << rp.angle;
        const Color want = rp.shown ? green : kPanel;
        EXPECT_TRUE(Near(At(point.x, point.y), want))
            << "ring " << rp.value << " at " << rp.angle << " degrees shows "
            << Describe(At(point.x, point.y)) << ", not " << Describe(want);
    }
    // The ring's hole shows the panel.
    EXPECT_TRUE(Near(At(80, 270), kPanel)) << Describe(At(80, 270));

    // The bar: filled over its first 40 percent (x 320..440).
    for (float x : {325.0f, 380.0f, 430.0f}) EXPECT_TRUE(Near(At(x, 270), orange)) << x;
    for (float x : {450.0f, 500.0f, 610.0f}) EXPECT_TRUE(Near(At(x, 270), kPanel)) << x;

    // The text: the letter's face is white, ringed in red, its shadow magenta
    // down and to the right. The face's box is the last glyph quad drawn.
    Rect face;
    for (const CanvasDrawCommand& cmd : front.canvasDrawList().commands()) {
        if (cmd.source != CanvasDrawCommand::Source::FontAtlas) continue;
        const auto& g = front.canvasDrawList().geometry();
        const uint32_t last = cmd.firstIndex + cmd.indexCount - 6;
        const Vector3 a = g.vertices[g.indices[last]].position;
        const Vector3 c = g.vertices[g.indices[last + 2]].position;
        face = Rect::MinMaxRect(std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x),
                                std::max(a.y, c.y));
    }
    ASSERT_GT(face.width, 20.0f);
    const Vector2 mid = face.center();
    EXPECT_TRUE(Near(At(mid.x, mid.y), Color::white())) << Describe(At(mid.x, mid.y));
    // The square fills its glyph box but for about a pixel of its edges.
    const float ring = face.xMin() - 2.0f;
    EXPECT_TRUE(Near(At(ring, mid.y), Color::red(), 0.1f)) << Describe(At(ring, mid.y));
    EXPECT_TRUE(Near(At(mid.x, face.yMax() + 1.5f), Color::red(), 0.1f));
    const Vector2 shadow(face.xMax() + 8.0f, face.yMin() - 1.0f);
    EXPECT_TRUE(Near(At(shadow.x, shadow.y), Color::magenta(), 0.1f))
        << Describe(At(shadow.x, shadow.y));
    EXPECT_TRUE(Near(At(face.xMin() - 10.0f, face.yMax() + 10.0f), kPanel));

    // The code-made texture, each quadrant where its pixel lies.
    EXPECT_TRUE(Near(At(195, 95), Color::red()));
    EXPECT_TRUE(Near(At(245, 95), Color::green()));
    EXPECT_TRUE(Near(At(195, 145), Color::blue()));
    EXPECT_TRUE(Near(At(245, 145), Color::yellow()));

    // The mesh graphic: cyan left, orange right.
    EXPECT_TRUE(Near(At(360, 120), Color(0, 230 / 255.0f, 230 / 255.0f, 1)));
    EXPECT_TRUE(Near(At(440, 120), Color(1, 140 / 255.0f, 0, 1)));

    // Confetti: each piece over the panel as the disc reference composites
    // the pieces in their order; none of them is drawn by the 3D pass.
    ASSERT_EQ(confetti->particleCount(), 12);
    for (const auto& piece : confetti->particles()) {
        const Vector2 at(piece.position.x + 2.0f, piece.position.y - 2.0f);
        Color want = kPanel;
        for (const auto& other : confetti->particles()) {
            const Vector2 d = (at - Vector2(other.position.x, other.position.y)) / (other.size * 0.5f);
            want = Over(other.color, CP::ParticleDiscCoverage(d), want);
        }
        EXPECT_TRUE(Near(At(at.x, at.y), want, 0.08f))
            << "confetti at " << at.x << ", " << at.y << " shows " << Describe(At(at.x, at.y))
            << ", not " << Describe(want);
        EXPECT_FALSE(Near(At(at.x, at.y), kPanel, 0.15f));
    }
    EXPECT_EQ(front.sceneDrawList().itemCount(), 0u);
}

}  // namespace
}  // namespace engine
