// The UI's tween shortcuts drive rectangles, graphic colours, canvas groups
// and fills, die with their object and refuse a missing one.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "tests/support/engine/UiTestSupport.h"

namespace engine::test {
namespace {

class UiTweensTest : public UiFixture {};

TEST_F(UiTweensTest, ShortcutsDriveTheirUiProperty) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {0, 0}, {100, 100});
    auto* image = rt->gameObject()->AddComponent<Image>();
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    image->SetColor({0, 0, 0, 1});
    image->SetFillAmount(0.0f);

    // Linear easing makes the values at half time plain averages of start and end.
    Tweens::DOAnchorPos(rt, {200, 0}, 0.2f).SetEase(Ease::Linear);
    // Both position tweens reach the same property and the first has a y target of 0, so the -50
    // read below shows that this one decides y.
    Tweens::DOAnchorPosY(rt, -100, 0.2f).SetEase(Ease::Linear);  // leaves x to the other
    Tweens::DOSizeDelta(rt, {300, 50}, 0.2f).SetEase(Ease::Linear);
    Tweens::DOColor(image, {1, 0.5f, 0, 1}, 0.2f).SetEase(Ease::Linear);
    Tweens::DOFade(group, 0.0f, 0.2f).SetEase(Ease::Linear);
    Tweens::DOFillAmount(image, 1.0f, 0.2f).SetEase(Ease::Linear);
    // Five frames are half of the 0.2 seconds, 0.02 each: the width goes from 100 to 300 and
    // stands at 200, green from 0 to 0.5 and stands at 0.25.
    RunFrames(5);
    EXPECT_NEAR(rt->anchoredPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, -50.0f, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta().x, 200.0f, 1e-3f);
    EXPECT_NEAR(image->color().g, 0.25f, 1e-4f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4f);
    RunFrames(5);
    // Compared exactly: the last step has to land on the end value itself.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(200, -100));
    EXPECT_EQ(rt->sizeDelta(), Vector2(300, 50));
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);

    // The graphic's alpha alone; the target is the object.
    Tweens::DOFade(image, 0.25f, 0.2f);
    // The count of 1 also shows that the finished colour and fill tweens on this image are no
    // longer counted.
    EXPECT_EQ(Tween::KillByTarget(image), 1);
    Tweens::DOFade(image, 0.25f, 0.2f);
    RunFrames(10);
    EXPECT_EQ(image->color(), Color(1, 0.5f, 0, 0.25f));
}

TEST_F(UiTweensTest, ATweenDiesWithItsObjectAndANullObjectGetsNone) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* image = Make<Image>("Bar", canvas);
    Tween fill = Tweens::DOFillAmount(image, 0.0f, 1.0f);
    RunFrames(2);
    // Two of the tween's 50 frames have run, so it can't have ended by finishing when it is found
    // inactive below.
    Object::Destroy(image->gameObject());
    RunFrames(3);  // the runner would crash on a dead image
    EXPECT_FALSE(fill.IsActive());

    EXPECT_EQ(Tweens::DOAnchorPos(nullptr, {}, 1.0f), nullptr);
    // The cast picks the CanvasGroup overload; a bare nullptr would fit the graphic one as well.
    EXPECT_EQ(Tweens::DOFade(static_cast<CanvasGroup*>(nullptr), 0.0f, 1.0f), nullptr);
    // The whole list is compared, so an extra error, for instance from the destroyed image's
    // tween, would fail here too.
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (std::vector<std::string>{"Tweens DOAnchorPos needs an object; no tween was made",
                                        "Tweens DOFade needs an object; no tween was made"}));
}

}  // namespace
}  // namespace engine::test
