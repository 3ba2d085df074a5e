/*
 * Checks how anchors, pivots, offsets and sizes turn into rectangles, on overlay canvases and on
 * one placed in front of a camera. Each test builds a small hierarchy, changes the screen, a
 * parent or the element itself, and compares world rectangles or local values with hand-made sums.
 * Tests that depend on the screen or the camera run a Frame() before reading; the others expect an
 * edit to show at once. Conversions from screen points back to local points are covered in both
 * canvas modes.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/engine/UiTestSupport.h"

namespace engine::test {
namespace {

class UiRectTransform : public UiFixture {};

// A hundredth of a unit absorbs float rounding; the label tells which rectangle failed.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST_F(UiRectTransform, AnchorsAndPivotsFollowTheScreenThroughTheScaler) {
    Canvas* canvas = MakeCanvas("Hud");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // At 0.5 the scale is the geometric mean of the two ratios: 2160 x 3840 gives sqrt(2 x 2) = 2,
    // and 1920 x 1080 gives sqrt(1920 / 1080 x 1080 / 1920) = 1.
    scaler->matchWidthOrHeight = 0.5f;

    RectTransform* stretch = MakeRect("Stretch", canvas, {0, 0}, {1, 1});
    stretch->SetOffsetMin({20, 30});
    stretch->SetOffsetMax({-20, -30});
    RectTransform* corner =
        MakeRect("Corner", canvas, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100});
    RectTransform* bottom =
        MakeRect("Bottom", canvas, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {300, 80});
    // Stretched over Corner with a size delta of -20 each way, it measures 200 - 20 = 180 by 100 -
    // 20 = 80, starting 10 in from Corner's lower left.
    RectTransform* inset = MakeRect("Inset", corner, {0, 0}, {1, 1}, {0, 0}, {10, 10}, {-20, -20});

    // Corner's x is the canvas width less 10 and 200: 870 at 1080, 1710 at 1920. Bottom is
    // centred, so its x is 540 - 150 = 390 or 960 - 150 = 810.
    struct Case {
        int width, height;
        float scale;
        Rect stretch, corner, bottom, inset;  // in canvas units
    } cases[] = {
        {1080,
         1920,
         1.0f,
         {20, 30, 1040, 1860},
         {870, 1810, 200, 100},
         {390, 50, 300, 80},
         {880, 1820, 180, 80}},
        {2160,
         3840,
         2.0f,
         {20, 30, 1040, 1860},
         {870, 1810, 200, 100},
         {390, 50, 300, 80},
         {880, 1820, 180, 80}},
        // Landscape: the width and height ratios cancel in log space.
        {1920,
         1080,
         1.0f,
         {20, 30, 1880, 1020},
         {1710, 970, 200, 100},
         {810, 50, 300, 80},
         {1720, 980, 180, 80}},
    };
    // The same objects go through the sizes in turn, so a rectangle kept from the previous size
    // would show up as a failure.
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        Frame();
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        EXPECT_EQ(canvas->rectTransform()->rect().size(),
                  Vector2(c.width / c.scale, c.height / c.scale));
        // World rectangles on this canvas are in screen pixels, so the table's canvas units are
        // multiplied up first.
        auto scaled = [&](Rect r) {
            return Rect(r.x * c.scale, r.y * c.scale, r.width * c.scale, r.height * c.scale);
        };
        ExpectRect(WorldRect(stretch), scaled(c.stretch), "stretch");
        ExpectRect(WorldRect(corner), scaled(c.corner), "corner");
        ExpectRect(WorldRect(bottom), scaled(c.bottom), "bottom");
        ExpectRect(WorldRect(inset), scaled(c.inset), "inset");
    }
    // The size delta is offsetMax - offsetMin: -20 - 20 = -40 and -30 - 30 = -60. Corner's pivot
    // is its top right, so its offsetMin is the position less the full size: -10 - 200 and -10 -
    // 100. Neither depends on the screen size.
    EXPECT_EQ(stretch->sizeDelta(), Vector2(-40, -60));
    EXPECT_EQ(corner->offsetMin(), Vector2(-210, -110));
}

TEST_F(UiRectTransform, EditsThroughTheTransformAndTheEdgesKeepValuesInStep) {
    Canvas* canvas = MakeCanvas("Hud");
    RectTransform* panel =
        MakeRect("Panel", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 400});
    RectTransform* knob =
        MakeRect("Knob", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {50, 50});
    // The panel's centre is (100 + 150, 200 + 200) = (250, 400); half the knob's 50 comes off each
    // way.
    ExpectRect(WorldRect(knob), {225, 375, 50, 50}, "centred in the panel");

    // Moving the Transform (as game code does) moves the anchored position.
    knob->transform()->SetPosition({300, 450, 0});
    // The new position (300, 450) less the anchor at (250, 400).
    EXPECT_EQ(knob->anchoredPosition(), Vector2(50, 50));
    // Resizing the parent keeps the child at its anchor.
    panel->SetSizeDelta({500, 400});
    // The anchor moves to x = 100 + 250 = 350, and the kept offset of (50, 50) puts the knob's
    // centre at (400, 450).
    ExpectRect(WorldRect(knob), {375, 425, 50, 50}, "after the parent grew");

    knob->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 80);
    EXPECT_EQ(knob->rect().size(), Vector2(80, 50));
    // Each call sets one axis and moves that axis's anchors to the named edge. After both, the
    // anchors are at (1, 1) instead of the centre, and the 80 x 50 size is replaced.
    knob->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 60);
    knob->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 20, 40);
    ExpectRect(WorldRect(knob), {100 + 500 - 20 - 40, 200 + 400 - 10 - 60, 40, 60}, "edges");
    EXPECT_EQ(knob->anchorMin(), Vector2(1, 1));

    // Screen points in and out of the rectangle (overlay: no camera).
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {150, 300}, nullptr,
                                                                         local));
    // The panel's pivot is its lower left corner at (100, 200), so that is the origin of local
    // points.
    EXPECT_EQ(local, Vector2(50, 100));
    // The minimum edges count as inside; the right edge, at 100 + 500 = 600, doesn't.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {100, 200}));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(panel, {600, 200}));  // max edge
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {99, 300}));
}

TEST_F(UiRectTransform, AStretchedChildFollowsItsParentsRectAsItComesGoesAndChanges) {
    Canvas* canvas = MakeCanvas("Hud");
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {0, 0}, {0, 0}, {}, {300, 400});
    GameObject* holder = GameObject::Create("Holder");
    // Holder starts with a plain Transform, so Fill has a parent but no parent rectangle until one
    // is added below.
    holder->transform()->SetParent(panel->transform(), false);
    RectTransform* fill =
        MakeRect("Fill", holder->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-10, -10});
    EXPECT_EQ(fill->rect().size(), Vector2(-10, -10)) << "no parent rect: nothing to stretch over";

    RectTransform* box = holder->AddComponent<RectTransform>();
    box->SetSizeDelta({200, 100});
    // No Frame() runs in this test, so a change has to reach Fill's rectangle by the time it is
    // next read.
    EXPECT_EQ(fill->rect().size(), Vector2(190, 90)) << "the parent got a rect";

    Object::DestroyImmediate(box);
    EXPECT_EQ(fill->rect().size(), Vector2(-10, -10)) << "the parent's rect is gone";

    fill->transform()->SetParent(panel->transform(), false);
    EXPECT_EQ(fill->rect().size(), Vector2(290, 390)) << "moved under another parent";

    // A child that becomes an element after its parent was laid out is
    // laid out with it from then on.
    panel->SetSizeDelta({300, 400});
    RectTransform* corner = holder->AddComponent<RectTransform>();
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetSizeDelta({20, 20});
    panel->SetSizeDelta({500, 600});
    // The local position is where the pivot sits. With no anchored offset that is the anchor
    // itself, so the 20 x 20 size doesn't enter.
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(500, 600, 0))
        << "at the grown panel's corner";
}

TEST_F(UiRectTransform, ScreenSpaceCameraCanvasMapsBackToPixels) {
    GameObject* camGo = GameObject::Create("Camera");
    auto* camera = camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition({0, 5, -10});
    Canvas* canvas = MakeCanvas("World Hud");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(50);
    RectTransform* box = MakeRect("Box", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 300}, {200, 100});
    Frame();

    // The canvas fills the view, so its units are screen pixels again.
    const auto corners = box->worldCorners();
    // Corners 0 and 2 are the lower left and upper right, enough to fix the box: 100 to 300 across
    // and 300 to 400 up.
    const Vector2 lo = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const Vector2 hi = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    EXPECT_NEAR(lo.x, 100, 0.05f);
    EXPECT_NEAR(lo.y, 300, 0.05f);
    EXPECT_NEAR(hi.x, 300, 0.05f);
    EXPECT_NEAR(hi.y, 400, 0.05f);
    // The plane lies 50 in front of the camera along z: -10 + 50 = 40.
    EXPECT_NEAR(Vector3::Distance(canvas->transform()->position(), {0, 5, 40}), 0.0f, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {150, 350}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {350, 350}, camera));
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {200, 350}, camera, local));
    EXPECT_NEAR(local.x, 100, 0.05f);
    EXPECT_NEAR(local.y, 50, 0.05f);
}

}  // namespace
}  // namespace engine::test
