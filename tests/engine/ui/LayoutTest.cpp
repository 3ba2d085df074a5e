/*
 * Builds small panels on one canvas, lets a layout pass run and compares the resulting rectangles
 * with sums worked out by hand. The fixture supplies the canvas, adds panels and layout elements,
 * and turns world rectangles into positions inside the parent. A pass is started either directly
 * through LayoutRebuilder or by Frame(), and it has to come between a change and the reading of
 * its result.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/engine/UiTestSupport.h"

namespace engine::test {
namespace {

class UiLayout : public UiFixture {
protected:
    UiLayout() { canvas_ = MakeCanvas("Hud"); }

    // Anchors, pivot and position are zero, so the panel's lower left corner sits on the canvas's
    // and the size delta is its size.
    RectTransform* Panel(Vector2 size) {
        return MakeRect("Panel", canvas_, {0, 0}, {0, 0}, {0, 0}, {0, 0}, size);
    }
    // A negative value leaves that property unset: A below passes -1 as its minimum and counts as
    // 0 in the group's minimum height.
    LayoutElement* Element(RectTransform* parent, const std::string& name, float minH, float prefH,
                           float flexH) {
        RectTransform* rt = MakeRect(name, parent);
        auto* e = rt->gameObject()->AddComponent<LayoutElement>();
        e->SetMinHeight(minH);
        e->SetPreferredHeight(prefH);
        e->SetFlexibleHeight(flexH);
        return e;
    }
    // The child's rect relative to the parent's lower left corner.
    static Rect InParent(const RectTransform* child) {
        // Subtracting the corners leaves sizes in world units, so the expected numbers hold for a
        // canvas at scale 1.
        const Rect p = UiFixture::WorldRect(child->parentRect());
        const Rect c = UiFixture::WorldRect(child);
        return {c.x - p.x, c.y - p.y, c.width, c.height};
    }
    static void ExpectRect(const Rect& a, const Rect& e, const char* what) {
        EXPECT_NEAR(a.x, e.x, 0.01f) << what;
        EXPECT_NEAR(a.y, e.y, 0.01f) << what;
        EXPECT_NEAR(a.width, e.width, 0.01f) << what;
        EXPECT_NEAR(a.height, e.height, 0.01f) << what;
    }

    Canvas* canvas_;
};

TEST_F(UiLayout, VerticalGroupSharesSpaceByMinPreferredAndFlexible) {
    RectTransform* panel = Panel({300, 500});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    group->childAlignment = TextAnchor::UpperCenter;
    group->childForceExpandHeight = false;
    LayoutElement* a = Element(panel, "A", -1, 100, -1);
    LayoutElement* b = Element(panel, "B", 50, 80, 1);
    LayoutElement* ignored = Element(panel, "Ignored", -1, 300, -1);
    // If it were counted, its 300 would enter the group's preferred height and take space from A
    // and B.
    ignored->SetIgnoreLayout(true);
    ignored->rectTransform()->SetSizeDelta({30, 30});

    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // B takes the 275 left over; both fill the width inside the padding.
    ExpectRect(InParent(a->rectTransform()), {10, 500 - 20 - 100, 280, 100}, "A");
    ExpectRect(InParent(b->rectTransform()), {10, 500 - 20 - 100 - 5 - 355, 280, 355}, "B");
    EXPECT_EQ(ignored->rectTransform()->sizeDelta(), Vector2(30, 30));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 100 + 5 + 80 + 20);
    EXPECT_FLOAT_EQ(group->minHeight(), 20 + 0 + 5 + 50 + 20);

    // Short of the preferred total, children shrink towards their minimum
    // in the same proportion (at the canvas update this time).
    panel->SetSizeDelta({300, 200});
    Frame();
    // 105 / 130 is about 0.81, so A gets 80.8 and B 74.2; with 45 of padding and spacing they fill
    // the 200.
    const float t = (200.0f - 95.0f) / (225.0f - 95.0f);
    EXPECT_NEAR(a->rectTransform()->rect().height, 100 * t, 0.01f);
    EXPECT_NEAR(b->rectTransform()->rect().height, 50 + 30 * t, 0.01f);
}

TEST_F(UiLayout, HorizontalGroupAlignsUncontrolledChildren) {
    RectTransform* panel = Panel({400, 100});
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = TextAnchor::MiddleRight;
    // With control and expansion off, the children keep the sizes given below and the group just
    // places them.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    RectTransform* wide = MakeRect("Wide", panel, {}, {}, {}, {}, {100, 40});
    RectTransform* narrow = MakeRect("Narrow", panel, {}, {}, {}, {}, {50, 60});
    Frame();
    // The row is 100 + 10 + 50 = 160 wide, so right alignment starts it at 400 - 160 = 240 and
    // puts the second child at 350. Each is centred by its own height: (100 - 40) / 2 = 30 and
    // (100 - 60) / 2 = 20.
    ExpectRect(InParent(wide), {240, 30, 100, 40}, "wide");
    ExpectRect(InParent(narrow), {350, 20, 50, 60}, "narrow");

    group->reverseArrangement = true;
    Frame();
    // The last child now leads the row, from the same start, since the total width hasn't changed.
    EXPECT_NEAR(InParent(narrow).x, 240, 0.01f);
}

TEST_F(UiLayout, GridFillsRowsAndTheFitterSizesToIt) {
    // Anchors and pivot at the top left keep the upper edge in place when the fitter changes the
    // height.
    RectTransform* panel = MakeRect("Grid", canvas_, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 300});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->padding = {5, 0, 5, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto* fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), panel));
    Frame();

    // Seven cells in three columns make three rows: 5 of top padding, 3 x 50 of cells and 2 x 10
    // of gaps give 175 in place of the 300 set above.
    EXPECT_NEAR(panel->rect().height, 5 + 3 * 60 - 10, 0.01f);
    const float h = panel->rect().height;
    // Cell i lies in column i % 3 and row i / 3, in steps of 110 across and 60 down. Rows count
    // from the top while y runs upwards, hence the subtraction from h.
    ExpectRect(InParent(cells[0]), {5, h - 5 - 50, 100, 50}, "first");
    ExpectRect(InParent(cells[4]), {115, h - 65 - 50, 100, 50}, "fifth: row 2, column 2");
    ExpectRect(InParent(cells[6]), {5, h - 125 - 50, 100, 50}, "seventh: row 3");

    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    Frame();
    // Filling from the right puts the first cell in the third column, two steps of 110 along; the
    // block itself stays at the left padding although the panel is 400 wide.
    EXPECT_NEAR(InParent(cells[0]).x, 5 + 220, 0.01f);
}

TEST_F(UiLayout, FitterSizesTextToItsPreferredSize) {
    Text* text = Make<Text>("Label", canvas_);
    text->rectTransform()->SetAnchorMin({0, 0});
    text->rectTransform()->SetAnchorMax({0, 0});
    text->SetFontSize(10);
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    text->SetText("abcd <b>efgh</b>\nij");
    auto* fitter = text->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Frame();
    // The longer line, "abcd efgh", has 9 characters of 6 units, and two lines of 12 make 24. The
    // tags add no width.
    EXPECT_EQ(text->rectTransform()->rect().size(), Vector2(54, 24));
}

}  // namespace
}  // namespace engine::test
