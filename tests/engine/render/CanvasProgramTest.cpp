// The canvas programs' CPU references (what the UI shader draws), their
// materials' named parameters (unknown names logged once and ignored),
// textures made in code, and drawing programs into textures.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/CanvasProgram.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {
namespace {

namespace CP = CanvasPrograms;

class CanvasProgramTest : public EngineFixture {
protected:
    static CP::Params Params(const char* shader, const Material& m) {
        return CP::Pack(*CP::Find(shader), m);
    }
    /// A point of the ring band (radius 0.9 of the unit disc) at `degrees`
    /// clockwise from 12 o'clock.
    static Vector2 OnRing(float degrees) {
        const float a = degrees * Mathf::Deg2Rad;
        return Vector2(std::sin(a), std::cos(a)) * 0.9f;
    }
};

TEST_F(CanvasProgramTest, TheRingTimerShowsWhatIsLeftClockwiseUpToTwelve) {
    // As the revive timer sets it: _Arc1 = 360 x (1 - value), _Arc2 = 0.
    struct Case {
        float value;
        float angle;
        bool shown;
    };
    const Case cases[] = {
        {1.0f, 0.5f, true},     {1.0f, 359.5f, true},  // full: no seam at 12 o'clock
        {0.75f, 100.0f, true},  {0.75f, 80.0f, false}, {0.75f, 350.0f, true},
        {0.25f, 280.0f, true},  {0.25f, 260.0f, false}, {0.25f, 45.0f, false},
        {0.0f, 180.0f, false},  {0.0f, 359.0f, false},
    };
    auto ring = Material::Create("UI/RadialArc");
    for (const Case& c : cases) {
        ring->SetFloat("_Arc1", 360.0f * (1.0f - c.value));
        ring->SetFloat("_Arc2", 0.0f);
        const CP::Params p = Params("UI/RadialArc", *ring);
        EXPECT_EQ(CP::RadialArcCoverage(p, OnRing(c.angle), 0.01f), c.shown ? 1.0f : 0.0f)
            << c.value << " at " << c.angle;
    }
    // The ring is a band: its default thickness is a quarter of the radius.
    ring->SetFloat("_Arc1", 0.0f);
    const CP::Params full = Params("UI/RadialArc", *ring);
    EXPECT_EQ(CP::RadialArcCoverage(full, {0.0f, 0.6f}, 0.01f), 0.0f);
    EXPECT_EQ(CP::RadialArcCoverage(full, {0.0f, 0.8f}, 0.01f), 1.0f);
    EXPECT_EQ(CP::RadialArcCoverage(full, {0.0f, 1.05f}, 0.01f), 0.0f);
    // Edges are a pixel soft: half covered on the cut.
    ring->SetFloat("_Arc1", 90.0f);
    EXPECT_NEAR(CP::RadialArcCoverage(Params("UI/RadialArc", *ring), OnRing(90.0f), 0.01f), 0.5f,
                0.02f);
    // _Arc2 trims from the end.
    ring->SetFloat("_Arc1", 0.0f);
    ring->SetFloat("_Arc2", 90.0f);
    const CP::Params trimmed = Params("UI/RadialArc", *ring);
    EXPECT_EQ(CP::RadialArcCoverage(trimmed, OnRing(260.0f), 0.01f), 1.0f);
    EXPECT_EQ(CP::RadialArcCoverage(trimmed, OnRing(280.0f), 0.01f), 0.0f);
}

TEST_F(CanvasProgramTest, TheProgressRingAndTheSlicedFillShowTheirValue) {
    auto progress = Material::Create("UI/RadialProgress");
    progress->SetFloat("_Progress", -0.5f);  // the upgrade ring's resting value
    EXPECT_EQ(CP::RadialProgressCoverage(Params("UI/RadialProgress", *progress), OnRing(10), 0.01f),
              0.0f);
    progress->SetFloat("_Progress", 0.5f);
    const CP::Params half = Params("UI/RadialProgress", *progress);
    EXPECT_EQ(CP::RadialProgressCoverage(half, OnRing(170), 0.01f), 1.0f);
    EXPECT_EQ(CP::RadialProgressCoverage(half, OnRing(190), 0.01f), 0.0f);

    auto fill = Material::Create("UI/SlicedFill");
    fill->SetFloat("_Value", 0.4f);
    fill->SetVector("_Pivot", Vector4(100, 50, 0, 0));
    fill->SetVector("_Size", Vector4(200, 20, 0, 0));
    CP::Params p = Params("UI/SlicedFill", *fill);
    EXPECT_EQ(p[1], 0.0f);  // no HORIZONTAL_FILL: along y
    const Vector2 f = CP::FillFraction(p, {150, 55});
    EXPECT_FLOAT_EQ(f.x, 0.25f);
    EXPECT_FLOAT_EQ(f.y, 0.25f);
    EXPECT_EQ(CP::SlicedFillCoverage(p, {0.9f, 0.3f}, 0.01f), 1.0f);
    EXPECT_EQ(CP::SlicedFillCoverage(p, {0.1f, 0.5f}, 0.01f), 0.0f);
    fill->EnableKeyword("HORIZONTAL_FILL");
    p = Params("UI/SlicedFill", *fill);
    EXPECT_EQ(CP::SlicedFillCoverage(p, {0.3f, 0.9f}, 0.01f), 1.0f);
    EXPECT_EQ(CP::SlicedFillCoverage(p, {0.5f, 0.1f}, 0.01f), 0.0f);
    fill->SetFloat("_Value", 1.0f);  // full: no soft edge at the end
    EXPECT_EQ(CP::SlicedFillCoverage(Params("UI/SlicedFill", *fill), {1.0f, 0}, 0.01f), 1.0f);
}

TEST_F(CanvasProgramTest, TheScreenOverlayDimsAllButItsHole) {
    auto overlay = Material::Create("UI/ScreenOverlay");
    overlay->SetVector("_Center", Vector4(500, 300, 0, 0));
    overlay->SetFloat("_Radius", 100.0f);
    overlay->SetFloat("_Blur", 20.0f);
    overlay->SetFloat("_FactorA", 2.0f);  // y radius 50
    const CP::Params p = Params("UI/ScreenOverlay", *overlay);
    EXPECT_EQ(CP::ScreenOverlayCoverage(p, {500, 300}), 0.0f);
    EXPECT_EQ(CP::ScreenOverlayCoverage(p, {570, 300}), 0.0f);
    EXPECT_NEAR(CP::ScreenOverlayCoverage(p, {590, 300}), 0.5f, 0.01f);
    EXPECT_EQ(CP::ScreenOverlayCoverage(p, {500, 360}), 1.0f);  // beyond the y radius
    EXPECT_EQ(CP::ScreenOverlayCoverage(p, {700, 300}), 1.0f);
    overlay->SetFloat("_Radius", 0.0f);  // closed: dimmed everywhere
    EXPECT_EQ(CP::ScreenOverlayCoverage(Params("UI/ScreenOverlay", *overlay), {500, 300}), 1.0f);
}

TEST_F(CanvasProgramTest, ProgramMaterialsTakeTheirNamesAndLogOthersOnce) {
    auto ring = Material::Create("UI/RadialArc");
    ring->SetFloat("_Arc1", 90.0f);
    ring->SetFloat(Shader::PropertyToID("_Arc2"), 45.0f);  // by id, as the timer caches them
    ring->SetColor("_Color", Color::red());                // the common ones are fine
    EXPECT_EQ(ring->GetFloat("_Arc1"), 90.0f);
    EXPECT_EQ(ring->GetFloat("_Arc2"), 45.0f);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);

    ring->SetFloat("_Arc3", 1.0f);
    ring->SetFloat("_Arc3", 2.0f);
    Material::Create("UI/RadialArc")->SetFloat("_Arc3", 3.0f);  // one shader, one message
    ring->SetFloat(Shader::PropertyToID("_Radius"), 4.0f);
    ring->EnableKeyword("HORIZONTAL_FILL");
    EXPECT_FALSE(ring->HasProperty("_Arc3"));
    EXPECT_FALSE(ring->IsKeywordEnabled("HORIZONTAL_FILL"));
    const auto warnings = log().Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "Shader \"UI/RadialArc\" has no parameter \"_Arc3\"; it is ignored");
    EXPECT_EQ(warnings[1], "Shader \"UI/RadialArc\" has no parameter with id " +
                               std::to_string(Shader::PropertyToID("_Radius")) + "; it is ignored");
    EXPECT_EQ(warnings[2], "Shader \"UI/RadialArc\" has no keyword \"HORIZONTAL_FILL\"; it is ignored");

    // Other shaders take any name, as before.
    auto plain = Material::Create("UI/Default");
    plain->SetFloat("_Anything", 1.0f);
    EXPECT_EQ(plain->GetFloat("_Anything"), 1.0f);
    EXPECT_EQ(log().Count(LogLevel::Warning), 3u);

    // Unset parameters pack their fallbacks; a copy keeps the values.
    const CP::Params p = Params("UI/RadialArc", Material(*ring));
    EXPECT_EQ(p[0], 90.0f);
    EXPECT_EQ(p[1], 45.0f);
    EXPECT_EQ(p[2], 0.25f);
    EXPECT_EQ(Params("UI/Font", *Material::Create("UI/Font"))[0], 1.0f);  // white face
}

TEST_F(CanvasProgramTest, CodeMadeTexturesShowTheirPixelsOnceApplied) {
    Texture2D texture(2, 3);
    EXPECT_EQ(texture.width, 2);
    EXPECT_EQ(texture.GetPixel(1, 2), Color::clear());
    texture.SetPixel(1, 2, Color::red());
    EXPECT_EQ(texture.GetPixel(1, 2), Color::red());
    EXPECT_EQ(texture.GetPixels32()[5], Color32(255, 0, 0, 255));  // rows from the bottom
    EXPECT_EQ(texture.appliedPixels()[5], Color32(0, 0, 0, 0));   // not yet applied
    EXPECT_EQ(texture.updateCount(), 0u);
    texture.Apply();
    EXPECT_EQ(texture.appliedPixels()[5], Color32(255, 0, 0, 255));
    EXPECT_EQ(texture.updateCount(), 1u);

    // Misuse is logged and changes nothing.
    texture.SetPixels({Color::white()});
    texture.SetPixel(2, 0, Color::white());
    Texture2D empty(0, 4);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.GetPixels32().size(), 0u);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::clear());
    const auto errors = log().Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0],
              "Texture2D.SetPixels: 1 colours given for the 6 pixels of the texture; nothing was "
              "changed");
    EXPECT_EQ(errors[1], "Texture2D.SetPixel: (2, 0) is outside the 2 x 3 texture");
    EXPECT_EQ(errors[2],
              "Texture2D: a texture of 0 x 4 pixels cannot be made (each side 1 to 8192); it is "
              "empty");
}

TEST_F(CanvasProgramTest, BlitDrawsAProgramIntoATextureAndCopyTextureMovesIt) {
    auto ring = Material::Create("UI/RadialArc");
    ring->SetFloat("_Arc1", 180.0f);  // half left: the left half of the ring
    auto target = RenderTexture::GetTemporary(64, 64);
    Graphics::Blit(nullptr, *target, *ring);
    EXPECT_EQ(target->updateCount(), 1u);
    auto alphaAt = [&](const Texture2D& t, Vector2 unit) {
        const int x = static_cast<int>((unit.x * 0.5f + 0.5f) * t.width);
        const int y = static_cast<int>((unit.y * 0.5f + 0.5f) * t.height);
        return t.appliedPixels()[static_cast<size_t>(y) * t.width + x].a;
    };
    EXPECT_EQ(alphaAt(*target, OnRing(270)), 255);
    EXPECT_EQ(alphaAt(*target, OnRing(90)), 0);
    EXPECT_EQ(alphaAt(*target, {0, 0}), 0);

    Texture2D copy(64, 64);
    Graphics::CopyTexture(*target, copy);
    EXPECT_EQ(copy.appliedPixels(), target->appliedPixels());
    RenderTexture::ReleaseTemporary(target);
    EXPECT_EQ(target, nullptr);
    Texture2D other(8, 8);
    Graphics::CopyTexture(copy, other);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              std::vector<std::string>{"Graphics.CopyTexture: the textures differ in size (64 x "
                                       "64 and 8 x 8); nothing was copied"});
}

TEST_F(CanvasProgramTest, TheChartDrawsItsPointsAndLinesIntoTheTarget) {
    // What the chart widget sets, for three normalised points.
    auto chart = Material::Create("UI/Chart");
    chart->SetVector("_SizeDelta", Vector4(400, 200, 0, 0));
    chart->SetColor("_PointColor", Color::yellow());
    chart->SetFloat("_PointRadius", 0.02f);
    chart->SetColor("_LineColor", Color::red());
    chart->SetFloat("_LineWidth", 0.01f);
    chart->SetFloat("_Smoothness", 0.3f);
    chart->SetInt("_Mode", 0);
    chart->SetInt("_PointsCount", 3);
    chart->SetFloat("_Step", 1.0f / 3.0f);
    chart->SetFloatArray("_Points", {0.0f, 1.0f, 0.5f});
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);

    auto target = RenderTexture::GetTemporary(300, 300);
    Graphics::Blit(nullptr, *target, *chart);
    auto at = [&](float u, float v) {
        const int x = std::min(static_cast<int>(u * 300), 299);
        const int y = std::min(static_cast<int>(v * 300), 299);
        return Color(target->appliedPixels()[static_cast<size_t>(y) * 300 + x]);
    };
    // Dots at x = 1/6, 1/2, 5/6 on their values; lines between them.
    EXPECT_TRUE(at(1 / 6.0f, 0.005f).g > 0.8f && at(1 / 6.0f, 0.005f).r > 0.9f);  // yellow
    EXPECT_EQ(at(0.5f, 0.995f).a, 1.0f);
    EXPECT_TRUE(at(5 / 6.0f, 0.5f).g > 0.8f);
    const Color line = at(1 / 3.0f, 0.5f);  // halfway up the first segment
    EXPECT_GT(line.r, 0.9f);
    EXPECT_LT(line.g, 0.1f);
    EXPECT_GT(line.a, 0.9f);
    EXPECT_EQ(at(0.5f, 0.2f).a, 0.0f);  // nothing in between
    EXPECT_EQ(at(0.05f, 0.9f).a, 0.0f);

    // Measured in heights on a 2:1 image, a dot is half as wide in the texture.
    const CP::Params both = Params("UI/Chart", *chart);
    chart->SetInt("_Mode", 1);
    const CP::Params heights = Params("UI/Chart", *chart);
    const std::vector<float> points{0.0f, 1.0f, 0.5f};
    const Vector2 beside(0.5f + 0.015f, 1.0f);
    EXPECT_GT(CP::ChartColor(both, points, beside, {300, 300}).a, 0.5f);
    EXPECT_EQ(CP::ChartColor(heights, points, beside, {300, 300}).a, 0.0f);
}

}  // namespace
}  // namespace engine::test
