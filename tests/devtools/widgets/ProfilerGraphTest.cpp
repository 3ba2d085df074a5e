// The frame-time graph on frames of the test's own: how many bars a width
// holds, the fixed and floating scales with their reference lines and
// labels, the stacking of segments (a segment under 4 units is left out),
// both alignments, the 8-bit vertex colours and a pool without labels.

#include <gtest/gtest.h>

#include <vector>

#include "devtools/DevToolsTypes.h"
#include "devtools/metrics/PerformanceAnalytics.h"
#include "devtools/widgets/ProfilerGraphControl.h"
#include "engine/EngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/LibraryTypes.h"
#include "tests/support/EngineFixture.h"

namespace Orvello::DevPanel::test {
namespace {

using Module::General::CircularBuffer;
using Module::General::Analytics::Performance::IFrameDataProvider;
using Module::General::Analytics::Performance::PerformanceAnalytics;
using Module::General::Analytics::Performance::ProfilerFrame;

class Frames : public IFrameDataProvider {
public:
    float AverageFrameTime() const override { return 0.0f; }
    float LastFrameTime() const override { return 0.0f; }
    const CircularBuffer<ProfilerFrame>& FrameBuffer() const override { return buffer; }
    /// Adds `count` frames of the times given (seconds).
    void Add(int count, double update, double render, double other, double frameTime = 1.0 / 60) {
        for (int i = 0; i < count; ++i) buffer.PushBack({frameTime, other, render, update});
    }
    CircularBuffer<ProfilerFrame> buffer{400};
};

// A 400 x 320 graph: 300 units of scale, so 1/60 s is 18 000 units a second.
constexpr float kWidth = 400.0f;
constexpr float kHeight = 320.0f;
constexpr float kPerSecondAt60 = 300.0f * 60.0f;

class ProfilerGraph : public engine::test::EngineFixture {
protected:
    ProfilerGraph() {
        engine::RegisterEngineTypes();
        Module::General::RegisterLibraryTypes();
        Brawnex::DevMenu::RegisterDevToolsTypes();
        engine::GameObject* go = engine::GameObject::Create("Graph");
        engine::RectTransform::Require(go);
        graph = go->AddComponent<ProfilerGraphControl>();
        graph->frameDataProvider = &frames;
        graph->LineColours = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1),
                              engine::Color(0, 0, 1, 1)};
    }
    /// Two axis labels among the graph's children.
    void AddLabels() {
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* go = engine::GameObject::Create("AxisLabel");
            engine::RectTransform::Require(go);
            go->transform()->SetParent(graph->transform(), false);
            auto* label = go->AddComponent<ProfilerGraphAxisLabel>();
            label->Text = go->AddComponent<engine::Text>();
            labels.push_back(label);
        }
    }
    int Quads() const { return static_cast<int>(graph->meshVertices.size()) / 4; }
    /// The lower and upper y of a quad (its first and second corners).
    std::pair<float, float> Span(int quad) const {
        return {graph->meshVertices[4 * quad].y, graph->meshVertices[4 * quad + 1].y};
    }
    /// Shows the labels' queued values, as the hub's next sampling does.
    static void Sampled() { PerformanceAnalytics::OnUpdateFinished().Invoke(); }

    Frames frames;
    ProfilerGraphControl* graph = nullptr;
    std::vector<ProfilerGraphAxisLabel*> labels;
};

TEST(ProfilerGraphWidth, VisibleBarsAreTheWidthOverTwentyHalvesToEven) {
    struct Case {
        float width;
        int bars;
    };
    for (const Case& c : {Case{400, 20}, Case{410, 20}, Case{430, 22}, Case{390, 20},
                          Case{395, 20}, Case{9, 0}, Case{0, 0}})
        EXPECT_EQ(ProfilerGraphControl::CalculateVisibleDataPointCount(c.width), c.bars)
            << c.width;
}

TEST_F(ProfilerGraph, A400UnitGraphShowsTwentyBarsNewestOnTheRightOrAllOfFewerFrames) {
    AddLabels();
    frames.Add(5, 0.004, 0.004, 0.004);
    graph->Rebuild(kWidth, kHeight);
    EXPECT_EQ(Quads(), 5 * 3 + 2) << "five bars of three segments and two lines";

    frames.Add(395, 0.004, 0.004, 0.004);
    frames.Add(1, 0.002, 0.004, 0.004);  // the newest
    graph->Rebuild(kWidth, kHeight);
    ASSERT_EQ(Quads(), 20 * 3 + 2);
    // The newest bar: 14 units wide, 20 left of the right edge; a 2-unit gap
    // under each segment, the next one stacked on the last one's top.
    const auto& v = graph->meshVertices;
    EXPECT_FLOAT_EQ(v[0].x, 180.0f);
    EXPECT_FLOAT_EQ(v[2].x, 194.0f);
    EXPECT_FLOAT_EQ(Span(0).first, -160.0f + 2.0f);
    EXPECT_FLOAT_EQ(Span(0).second, -160.0f + 0.002f * kPerSecondAt60);
    EXPECT_FLOAT_EQ(Span(1).first, -160.0f + 36.0f + 2.0f);
    EXPECT_FLOAT_EQ(Span(1).second, -160.0f + 36.0f + 72.0f);
    // The oldest bar shown starts at 400 - 19 * 20 - 20 - 200 = -200.
    EXPECT_FLOAT_EQ(v[4 * 57].x, -200.0f);
    EXPECT_EQ(graph->meshTriangles.size(), static_cast<size_t>(Quads() * 6));
    EXPECT_EQ(graph->meshVertexColors.size(), graph->meshVertices.size());
}

TEST_F(ProfilerGraph, FixedScaleAtSixtyDrawsTheTopAndTheStepBelowIt) {
    AddLabels();
    frames.Add(3, 0.004, 0.004, 0.004);
    graph->Rebuild(kWidth, kHeight);
    ASSERT_EQ(Quads(), 9 + 2);
    // The top (1/60 s) at 300 units over the bottom, then 0.01 s at 180:
    // each line 4 units thick.
    EXPECT_FLOAT_EQ(Span(9).first, 300.0f - 160.0f - 2.0f);
    EXPECT_FLOAT_EQ(Span(9).second, 300.0f - 160.0f + 2.0f);
    EXPECT_NEAR(Span(10).first, 180.0f - 160.0f - 2.0f, 1e-3);
    EXPECT_EQ(graph->meshVertexColors[4 * 9], engine::Color32(255, 255, 255, 102));
    EXPECT_EQ(labels[0]->Text->text(), "") << "shown at the hub's next sampling";
    Sampled();
    EXPECT_EQ(labels[0]->Text->text(), "16ms (60FPS)");
    EXPECT_EQ(labels[1]->Text->text(), "10ms (100FPS)");
    EXPECT_NEAR(labels[1]->yPosition, 180.0f, 1e-3);
}

TEST_F(ProfilerGraph, TheApplicationsTargetRateReplacesTheGraphsWhenAsked) {
    AddLabels();
    frames.Add(1, 0.004, 0.004, 0.004);
    engine::Application::SetTargetFrameRate(30);
    graph->Rebuild(kWidth, kHeight);
    Sampled();
    EXPECT_EQ(labels[0]->Text->text(), "16ms (60FPS)") << "TargetFps unless asked";
    graph->TargetFpsUseApplication = true;
    graph->Rebuild(kWidth, kHeight);
    Sampled();
    EXPECT_EQ(labels[0]->Text->text(), "33ms (30FPS)");
    EXPECT_EQ(labels[1]->Text->text(), "16ms (60FPS)") << "the step below 1/30 s";
    engine::Application::SetTargetFrameRate(-1);  // none set: TargetFps again
    graph->Rebuild(kWidth, kHeight);
    Sampled();
    EXPECT_EQ(labels[0]->Text->text(), "16ms (60FPS)");
}

TEST_F(ProfilerGraph, FloatingScaleFollowsTheSlowestVisibleFrame) {
    AddLabels();
    graph->FloatingScale = true;
    // 0.02 s is not below 1.1 / 60 but is below 1.1 / 30: the top is 1/30 s.
    frames.Add(30, 0.004, 0.004, 0.004, 1.0 / 60);
    frames.Add(1, 0.004, 0.004, 0.004, 0.02);
    graph->Rebuild(kWidth, kHeight);
    Sampled();
    EXPECT_EQ(labels[0]->Text->text(), "33ms (30FPS)");
    EXPECT_EQ(labels[1]->Text->text(), "16ms (60FPS)");
    EXPECT_FLOAT_EQ(Span(0).second, -160.0f + 0.004f * 300.0f * 30.0f) << "the scale is 1/30 s";

    // A frame slower than every step takes the last one, 0.2 s.
    frames.Add(1, 0.004, 0.004, 0.004, 0.5);
    graph->Rebuild(kWidth, kHeight);
    Sampled();
    EXPECT_EQ(labels[0]->Text->text(), "200ms (5FPS)");
    EXPECT_EQ(labels[1]->Text->text(), "100ms (10FPS)");

    // A slow frame scrolled out of the visible twenty no longer counts.
    frames.Add(20, 0.001, 0.001, 0.001, 0.004);
    graph->Rebuild(kWidth, kHeight);
    Sampled();
    EXPECT_EQ(labels[0]->Text->text(), "5ms (200FPS)");
    EXPECT_EQ(Quads(), 20 * 3 + 1) << "the first step has no step below it";
}

TEST_F(ProfilerGraph, ASegmentUnderFourUnitsIsLeftOutAndDoesNotRaiseTheStack) {
    AddLabels();
    // 3 units of update, then render and other time.
    frames.Add(1, 3.0 / kPerSecondAt60, 0.004, 0.002);
    graph->Rebuild(kWidth, kHeight);
    ASSERT_EQ(Quads(), 2 + 2);
    EXPECT_FLOAT_EQ(Span(0).first, -160.0f + 2.0f);
    EXPECT_FLOAT_EQ(Span(0).second, -160.0f + 72.0f);
    EXPECT_EQ(graph->meshVertexColors[0], engine::Color32(0, 255, 0, 255)) << "render's colour";

    // Hanging from the top edge instead.
    graph->VerticalAlignment = ProfilerGraphControl::VerticalAlignments::Top;
    graph->Rebuild(kWidth, kHeight);
    EXPECT_FLOAT_EQ(Span(0).first, 160.0f - 2.0f);
    EXPECT_FLOAT_EQ(Span(0).second, 160.0f - 72.0f);
    EXPECT_FLOAT_EQ(Span(1).first, 160.0f - 72.0f - 2.0f);
    EXPECT_FLOAT_EQ(Span(1).second, 160.0f - 72.0f - 36.0f);
}

TEST_F(ProfilerGraph, WithoutAxesNoLineIsDrawnAndNoLabelSet) {
    AddLabels();
    graph->DrawAxes = false;
    frames.Add(2, 0.004, 0.004, 0.004);
    graph->Rebuild(kWidth, kHeight);
    EXPECT_EQ(Quads(), 6);
    EXPECT_FALSE(labels[0]->queuedFrameTime.has_value());
    EXPECT_FALSE(labels[1]->queuedFrameTime.has_value());
}

TEST_F(ProfilerGraph, ColoursAreRoundedToEightBitsHalvesToEven) {
    graph->LineColours[0] = engine::Color(0.5f, 1.5f, -1.0f, 1.0f);
    frames.Add(1, 0.004, 0.0, 0.0);
    graph->DrawAxes = false;
    graph->Rebuild(kWidth, kHeight);
    ASSERT_EQ(Quads(), 1);
    EXPECT_EQ(graph->meshVertexColors[0], engine::Color32(128, 255, 0, 255));
}

TEST_F(ProfilerGraph, TooFewAxisLabelsAreWarnedOfAndTheLinesStillDrawn) {
    graph->Rebuild(kWidth, kHeight);
    EXPECT_EQ(Quads(), 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Not enough axis labels in pool (0/0)"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Not enough axis labels in pool (1/0)"));
}

TEST_F(ProfilerGraph, ADestroyedLabelIsSkippedAndTheOtherStillSet) {
    AddLabels();
    graph->Rebuild(kWidth, kHeight);
    engine::Object::Destroy(labels[0]->gameObject());
    RunFrames(1);
    graph->Rebuild(kWidth, kHeight);
    EXPECT_EQ(Quads(), 2);
    Sampled();
    EXPECT_EQ(labels[1]->Text->text(), "10ms (100FPS)");
}

TEST(ProfilerGraphAxisLabelText, MillisecondsRoundedDownAndTheRateToTheNearest) {
    EXPECT_EQ(ProfilerGraphAxisLabel::LabelText(0.0166f), "16ms (60FPS)");
    EXPECT_EQ(ProfilerGraphAxisLabel::LabelText(0.0125f), "12ms (80FPS)");
    EXPECT_EQ(ProfilerGraphAxisLabel::LabelText(0.2f), "200ms (5FPS)");
}

}  // namespace
}  // namespace Orvello::DevPanel::test
