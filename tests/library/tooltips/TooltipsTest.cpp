/*
 * Shows tooltips beside a target on a test canvas and checks their position, arrow, template,
 * sizing and log messages. The fixture registers the types and starts the Tooltips service; a test
 * that shows tooltips itself must call BuildCanvas first, which creates the target and hands the
 * container to the service. Expected positions are the target's position moved by the template's
 * gap plus the arrow's protrusion. The template tests edit the shared TooltipsSettings, whose
 * cache decides whether a change to the list is seen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RegisterUiComponents.h"
#include "library/LibraryTypes.h"
#include "library/tooltips/Tooltip.h"
#include "library/tooltips/Tooltips.h"
#include "library/tooltips/TooltipsSettings.h"
#include "tests/support/engine/UiTestSupport.h"

namespace Module::General {
namespace {

using engine::Vector2;

class TooltipsTest : public engine::test::UiFixture {
protected:
    // The component types are registered before the service is created, and Initialize is called
    // by hand. The canvas is left to BuildCanvas, because the pivot test needs none and the
    // example scene brings its own.
    TooltipsTest() {
        engine::RegisterUiComponents();
        RegisterLibraryTypes();
        auto* service = engine::GameObject::Create("Tooltips")->AddComponent<Tooltips>();
        service->Initialize();
    }

    /// A canvas with a full-screen tooltip container and one target at
    /// (-200, 300), 160 x 60, its pivot at its centre.
    void BuildCanvas() {
        engine::Canvas* canvas = MakeCanvas("Canvas");
        // Anchors from (0, 0) to (1, 1) with a zero size stretch the container over the canvas.
        // Its pivot and the target's anchors are both at the canvas centre, so target and tooltip
        // positions can be compared directly.
        container = MakeRect("Tooltips", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
        target = MakeRect("Target", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 300},
                          {160, 60});
        Tooltips::SetParent(container);
    }

    // Compares rotations and not numbers: -270 and 90 degrees about z are the same rotation and
    // give an angle of 0.
    static float AngleTo(const engine::Quaternion& q, float zDegrees) {
        return engine::Quaternion::Angle(q, engine::Quaternion::Euler(0, 0, zDegrees));
    }

    engine::RectTransform* container = nullptr;
    engine::RectTransform* target = nullptr;
};

// A pivot is valid when exactly one coordinate is 0 or 1 and the other lies strictly between them.
// That edge of the tooltip faces the target, so a pivot on the bottom edge, y = 0, means the
// tooltip is above.
TEST_F(TooltipsTest, PivotsOnAnEdgeButNotACornerAreValidAndNameTheirSide) {
    struct Case {
        Vector2 pivot;
        bool valid;
        Orientation side;
    };
    // For example, (0.85, 1) has only y on an edge and gives Below, (0, 0) has both on an edge and
    // is a corner, and (-0.5, 0) fails because x is outside the range.
    const Case cases[] = {
        {{0.5f, 0}, true, Orientation::Above},   {{0.5f, 1}, true, Orientation::Below},
        {{1, 0.5f}, true, Orientation::Left},    {{0, 0.5f}, true, Orientation::Right},
        {{0.85f, 1}, true, Orientation::Below},  {{0, 0.2f}, true, Orientation::Right},
        {{0, 0}, false, Orientation::Above},     {{1, 1}, false, Orientation::Above},
        {{0, 1}, false, Orientation::Above},     {{0.5f, 0.5f}, false, Orientation::Above},
        {{-0.5f, 0}, false, Orientation::Above}, {{1, 1.5f}, false, Orientation::Above},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tooltips::IsPivotValid(c.pivot.x, c.pivot.y), c.valid) << c.pivot;
        // Starts at a side that the rejected pivots do not expect: they must come back as Above,
        // so the output is written on failure too.
        Orientation side = Orientation::Left;
        EXPECT_EQ(Tooltips::TryPivotToOrientation(c.pivot, side), c.valid) << c.pivot;
        EXPECT_EQ(side, c.side) << c.pivot;
    }
    EXPECT_EQ(Tooltips::OrientationToPivot(Orientation::Right), Vector2(0, 0.5f));
    // A value outside the enum gets the pivot of Above.
    EXPECT_EQ(Tooltips::OrientationToPivot(static_cast<Orientation>(7)), Vector2(0.5f, 0));
}

TEST_F(TooltipsTest, EachSidePlacesTheTooltipAwayFromTheTargetWithItsArrowAtThePivot) {
    // Distances count from the target's position and not from its edges: Above gives 300 + 20 =
    // 320, although the 60 high target reaches up to 330.
    BuildCanvas();
    // Gap 12 plus the arrow's protrusion: height 16 x pivot 0.5.
    const float d = 12 + 8;
    struct Case {
        Orientation side;
        Vector2 pivot, position;
        float arrowDegrees;
    };
    // Only one axis moves per side. Left gives x = -200 - 20 = -220 and keeps y at 300.
    const Case cases[] = {
        {Orientation::Above, {0.5f, 0}, {-200, 300 + d}, 0},
        {Orientation::Below, {0.5f, 1}, {-200, 300 - d}, -180},
        {Orientation::Left, {1, 0.5f}, {-200 - d, 300}, -270},
        {Orientation::Right, {0, 0.5f}, {-200 + d, 300}, -90},
        // Outside the four sides: above.
        {static_cast<Orientation>(-1), {0.5f, 0}, {-200, 300 + d}, 0},
    };
    for (const Case& c : cases) {
        Tooltip* tooltip = Tooltips::ShowTooltip("Tap to play", target, c.side, "default");
        ASSERT_NE(tooltip, nullptr);
        EXPECT_EQ(tooltip->transform()->parent(), container->transform());
        EXPECT_EQ(tooltip->textObject->text(), "Tap to play");
        EXPECT_FLOAT_EQ(tooltip->tipLength(), 8);
        auto* rect = engine::RectTransform::Of(tooltip->gameObject());
        EXPECT_EQ(rect->pivot(), c.pivot);
        // A small tolerance absorbs the rounding of the float sums.
        EXPECT_TRUE(Vector2::Distance(rect->anchoredPosition(), c.position) < 1e-3f)
            << rect->anchoredPosition() << " for " << engine::EnumName(c.side);
        // Both anchors on the pivot with no offset put the arrow on the edge that faces the
        // target, so the anchors have to follow the pivot.
        EXPECT_EQ(tooltip->tip->anchorMin(), c.pivot);
        EXPECT_EQ(tooltip->tip->anchorMax(), c.pivot);
        EXPECT_EQ(tooltip->tip->anchoredPosition(), Vector2(0, 0));
        EXPECT_LT(AngleTo(tooltip->tip->transform()->localRotation(), c.arrowDegrees), 0.01f);
    }
    // The side outside the enum falls back silently, so the whole loop must leave no error and no
    // warning.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);

    // An off-centre pivot below the target keeps the centre's offset.
    Tooltip* tooltip = Tooltips::ShowTooltip("Shop", target, Vector2(0.85f, 1), "default");
    // The pivot's x of 0.85 chooses which part of the tooltip sits at the target, not the anchored
    // position: x stays -200 and y is 300 - 20 = 280.
    EXPECT_EQ(engine::RectTransform::Of(tooltip->gameObject())->anchoredPosition(),
              Vector2(-200, 300 - d));
}

TEST_F(TooltipsTest, WrongPivotsAreRejectedAndLeaveTheTooltipWhereItWas) {
    BuildCanvas();
    Tooltip* tooltip = Tooltips::ShowTooltip("Hi", target, Orientation::Right, "default");
    auto* rect = engine::RectTransform::Of(tooltip->gameObject());
    const Vector2 placed = rect->anchoredPosition();
    for (Vector2 wrong : {Vector2(0, 0), Vector2(1, 1), Vector2(0.5f, 0.5f)}) {
        // The check happens before anything is changed: the tooltip's own pivot, the rectangle's
        // pivot and the position all have to survive the call.
        tooltip->SetPivot(wrong);
        EXPECT_TRUE(
            log().Contains(engine::LogLevel::Error, "Wrong pivot $" + wrong.ToString() + "!"));
        EXPECT_EQ(tooltip->pivot(), Vector2(0, 0.5f));
        EXPECT_EQ(rect->pivot(), Vector2(0, 0.5f));
        EXPECT_EQ(rect->anchoredPosition(), placed);
    }
    // The loop builds its text with the same ToString, so this literal pins the format with two
    // decimals.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Wrong pivot $(0.50, 0.50)!"));

    // Shown at a wrong pivot: made, but not placed.
    log().Clear();
    Tooltip* unplaced = Tooltips::ShowTooltip("Hi", target, Vector2(0.5f, 0.5f), "default");
    // A wrong pivot still returns a tooltip; a null result cannot be used to detect it.
    ASSERT_NE(unplaced, nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(engine::RectTransform::Of(unplaced->gameObject())->anchoredPosition(), Vector2(0, 0));
}

TEST_F(TooltipsTest, TemplatesFallBackToTheDefaultAndAreCached) {
    BuildCanvas();
    TooltipsSettings* settings = TooltipsSettings::Instance();
    Tooltip* defaultTemplate = settings->GetTemplate("default");
    ASSERT_NE(defaultTemplate, nullptr);
    // An unknown id and an entry without an object both use the default.
    EXPECT_EQ(settings->GetTemplate("missing"), defaultTemplate);
    EXPECT_EQ(settings->GetTemplate("empty"), defaultTemplate);
    Tooltip* plain = nullptr;
    // TryGetTemplate does not fall back: an entry without an object is a plain failure here, while
    // GetTemplate returned the default for it.
    EXPECT_FALSE(settings->TryGetTemplate("empty", plain));
    // This successful look-up is what puts the template into the cache for the check below.
    ASSERT_TRUE(settings->TryGetTemplate("plain", plain));

    // Later look-ups come from the cache, without walking the list.
    settings->templates.clear();
    Tooltip* again = nullptr;
    EXPECT_TRUE(settings->TryGetTemplate("plain", again));
    EXPECT_EQ(again, plain);
    // The default was looked up earlier as well, so the fallback for an unknown id still works
    // with the list empty.
    EXPECT_NE(Tooltips::ShowTooltip("Hi", target, Orientation::Above, "missing"), nullptr);

    // Without a target nothing is made.
    EXPECT_EQ(Tooltips::ShowTooltip("Hi", nullptr, Orientation::Above, "default"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "You didn't set target for tooltip!"));
}

TEST_F(TooltipsTest, WithNeitherTheTemplateNorADefaultTheErrorNamesTheId) {
    BuildCanvas();
    // The list must be replaced before the default is first looked up, or the cache would still
    // supply it. The one entry left has another id and no object.
    TooltipsSettings::Instance()->templates = {{"other", {}}};
    EXPECT_EQ(Tooltips::ShowTooltip("Hi", target, Orientation::Above, "shop"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "You don't have neither templates \"shop\" or default. Do it in "
                               "<b>TooltipsSettings</b> at <i>Resources/TooltipsSettings</i>"));
    // The failure comes before creation, so nothing is left in the container.
    EXPECT_EQ(container->transform()->childCount(), 0);
}

TEST_F(TooltipsTest, ATemplateWithoutAnArrowWarnsOnceAndUsesTheGapAlone) {
    BuildCanvas();
    Tooltip* tooltip = Tooltips::ShowTooltip("Hi", target, Orientation::Above, "plain");
    ASSERT_NE(tooltip, nullptr);
    // Comparing the whole list of warnings shows that there is exactly one.
    EXPECT_EQ(log().Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"Tooltip doesn't have tip. \"UseTip\" set to false."}));
    EXPECT_FALSE(tooltip->UseTip());
    EXPECT_EQ(tooltip->tipLength(), 0);
    // This template has its own gap of 5 and the missing arrow adds 0: 300 + 5 = 305.
    EXPECT_EQ(engine::RectTransform::Of(tooltip->gameObject())->anchoredPosition(),
              Vector2(-200, 305));
}

TEST_F(TooltipsTest, AutoSizeModesSetTheRectangleTheTextAndTheFitters) {
    BuildCanvas();
    Tooltip* tooltip = Tooltips::ShowTooltip("Hi", target, Orientation::Above, "default");
    ASSERT_NE(tooltip, nullptr);
    auto* rect = engine::RectTransform::Of(tooltip->gameObject());
    auto* group = tooltip->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    auto* fitter = tooltip->GetComponent<engine::ContentSizeFitter>();
    // The text has its own fitter, separate from the one on the tooltip, and the modes switch the
    // two independently.
    auto* textFitter = tooltip->textObject->GetComponent<engine::ContentSizeFitter>();
    engine::Text* text = tooltip->textObject.get();

    struct Case {
        AutoSizeSettings mode;
        bool groupSizesChildren;
        Vector2 size;
        float fontSize;
        bool bestFit, fitterOn, textFitterOn;
    };
    // From the template: size 320 x 90, text size 24.5 (24 when applied).
    const Case cases[] = {
        {AutoSizeSettings::RectSize, false, {111, 22}, 24, false, true, true},
        {AutoSizeSettings::TextSize, true, {320, 90}, 17, true, false, false},
        {AutoSizeSettings::None, true, {320, 90}, 24, false, false, true},
    };
    for (const Case& c : cases) {
        // Size and font are first set to values the template does not have, so the result tells a
        // restored value from an untouched one. RectSize keeps 111 x 22 and resets the font to 24;
        // TextSize restores 320 x 90 and keeps 17; None restores both.
        rect->SetSizeDelta({111, 22});
        text->SetFontSize(17);
        tooltip->SetAutoSize(c.mode);
        const std::string mode = engine::EnumName(c.mode);
        EXPECT_EQ(group->childControlWidth, c.groupSizesChildren) << mode;
        EXPECT_EQ(group->childControlHeight, c.groupSizesChildren) << mode;
        EXPECT_EQ(rect->sizeDelta(), c.size) << mode;
        EXPECT_EQ(text->fontSize(), c.fontSize) << mode;
        EXPECT_EQ(text->resizeTextForBestFit(), c.bestFit) << mode;
        EXPECT_EQ(fitter->enabled(), c.fitterOn) << mode;
        EXPECT_EQ(textFitter->enabled(), c.textFitterOn) << mode;
    }
    // Custom changes nothing.
    rect->SetSizeDelta({111, 22});
    // The last mode, None, left this fitter off. Turning it on shows that Custom does not touch
    // it.
    fitter->SetEnabled(true);
    tooltip->SetAutoSize(AutoSizeSettings::Custom);
    EXPECT_EQ(rect->sizeDelta(), Vector2(111, 22));
    EXPECT_TRUE(fitter->enabled());
}

TEST_F(TooltipsTest, TheExampleShowsFiveTooltipsAroundItsTargets) {
    engine::SceneManager::LoadScene("TooltipsExample");
    RunFrames(1);
    // This local hides the fixture's container, which is null here because BuildCanvas was not
    // called.
    engine::Transform* container = engine::GameObject::Find("Canvas/Tooltips")->transform();
    ASSERT_EQ(container->childCount(), 5);
    // Listed in child order, since entry i is compared with child i. The first four stand 20 units
    // around (-200, 300): right at -180, above at 320, left at -220, below at 280.
    const std::vector<std::pair<std::string, Vector2>> expected = {
        {"This is a tooltip 1 R.", {-180, 300}}, {"This is a tooltip 2 A.", {-200, 320}},
        {"This is a tooltip 3 L.", {-220, 300}}, {"This is a tooltip 4 B.", {-200, 280}},
        {"This is a tooltip X.", {200, -320}},
    };
    for (int i = 0; i < 5; ++i) {
        auto* tooltip = container->GetChild(i)->gameObject()->GetComponent<Tooltip>();
        ASSERT_NE(tooltip, nullptr);
        EXPECT_EQ(tooltip->textObject->text(), expected[i].first);
        EXPECT_TRUE(
            Vector2::Distance(engine::RectTransform::Of(tooltip->gameObject())->anchoredPosition(),
                              expected[i].second) < 1e-3f)
            << expected[i].first;
    }
    RunFrames(2);  // the canvas lays them out without moving them
    // Checked again on the last child after two more frames, this time for exact equality.
    EXPECT_EQ(engine::RectTransform::Of(container->GetChild(4)->gameObject())->anchoredPosition(),
              Vector2(200, -320));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Module::General
