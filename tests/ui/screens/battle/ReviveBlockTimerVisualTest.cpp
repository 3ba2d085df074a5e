// The revive offer's ring timer: the seconds text rounds up (0 only at
// exactly 0), the ring's arc follows the remaining fraction on the timer's
// own material, and each opening (enable) starts from a full ring.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/framework/FrameworkTestSupport.h"
#include "ui/screens/battle/ReviveBlockTimerVisual.h"

namespace Brawnex::UI::test {
namespace {

// Builds the timer by hand from a ring image, a text and an optional material template. Activating
// its object stands for opening the revive offer.
class ReviveBlockTimerVisualTest : public FrameworkFixture {
protected:
    ReviveBlockTimerVisual* MakeTimer(bool withTemplate = true) {
        engine::GameObject* go = engine::GameObject::Create("Timer");
        // Kept inactive while it is put together, so that the first enable finds the ring, text
        // and template already assigned.
        go->SetActive(false);
        auto* ring = engine::GameObject::Create("Ring")->AddComponent<engine::Image>();
        auto* text = engine::GameObject::Create("Seconds")->AddComponent<engine::Text>();
        auto* timer = go->AddComponent<ReviveBlockTimerVisual>();
        timer->timerImageFullfield = ring;
        timer->timerText = text;
        if (withTemplate) timer->radialMaterialTemplate = ringTemplate;
        return timer;
    }
    std::shared_ptr<engine::Material> ringTemplate = engine::Material::Create("UI/RadialArc");
};

TEST_F(ReviveBlockTimerVisualTest, TheSecondsTextRoundsUpAndShowsZeroOnlyAtZero) {
    struct Case {
        float timer;
        const char* shown;
    };
    // The number is the whole part plus one, except at 0. So 1.0 shows 2 and 5.0 shows 6, where a
    // plain ceiling would give 1 and 5.
    for (const Case& c : {Case{0.0f, "0"}, Case{0.2f, "1"}, Case{1.0f, "2"}, Case{2.3f, "3"},
                          Case{4.99f, "5"}, Case{5.0f, "6"}}) {
        EXPECT_EQ(ReviveBlockTimerVisual::SecondsText(c.timer), c.shown) << c.timer;
    }
}

TEST_F(ReviveBlockTimerVisualTest, TheRingEmptiesOnItsOwnMaterialAndIsFullAtEachOpening) {
    ReviveBlockTimerVisual* timer = MakeTimer();
    timer->gameObject()->SetActive(true);
    const std::shared_ptr<engine::Material>& own = timer->Material();
    ASSERT_NE(own, nullptr);
    // The timer draws with a separate material, so changing its arc leaves the shared template
    // alone.
    EXPECT_NE(own, ringTemplate);
    EXPECT_EQ(timer->timerImageFullfield->material(), own);
    // The arc value measures the emptied part: 0 is a full ring and 360 an empty one.
    EXPECT_FLOAT_EQ(own->GetFloat("_Arc1"), 0.0f);

    timer->UpdateTimerInfo(8.0f, 2.0f);
    // 2 of 8 seconds remain, a fraction of 0.25, so (1 - 0.25) * 360 = 270 degrees are gone.
    EXPECT_FLOAT_EQ(own->GetFloat("_Arc1"), 270.0f);
    EXPECT_FLOAT_EQ(own->GetFloat("_Arc2"), 0.0f);
    EXPECT_EQ(timer->timerText->text(), "3");
    timer->UpdateTimerInfo(8.0f, 0.0f);
    EXPECT_FLOAT_EQ(own->GetFloat("_Arc1"), 360.0f);
    EXPECT_EQ(timer->timerText->text(), "0");
    EXPECT_FLOAT_EQ(ringTemplate->GetFloat("_Arc1"), 0.0f);

    // The second offer of a battle: the same material, full again.
    timer->gameObject()->SetActive(false);
    timer->gameObject()->SetActive(true);
    EXPECT_EQ(timer->Material(), own);
    // The arc stood at 360 when the timer was closed, so this 0 comes from enabling it again.
    EXPECT_FLOAT_EQ(own->GetFloat("_Arc1"), 0.0f);
    // Out-of-range fractions are clamped.
    timer->SetShaderValue(1.5f);
    // 1.5 counts as 1, a full ring; unclamped it would give -180. Likewise -1 counts as 0 and
    // gives 360 rather than 720.
    EXPECT_FLOAT_EQ(own->GetFloat("_Arc1"), 0.0f);
    timer->SetShaderValue(-1.0f);
    EXPECT_FLOAT_EQ(own->GetFloat("_Arc1"), 360.0f);
}

TEST_F(ReviveBlockTimerVisualTest, WithoutAMaterialTheNumberStillCounts) {
    ReviveBlockTimerVisual* timer = MakeTimer(false);
    timer->gameObject()->SetActive(true);
    EXPECT_EQ(timer->Material(), nullptr);
    timer->UpdateTimerInfo(5.0f, 0.4f);
    EXPECT_EQ(timer->timerText->text(), "1");
    // A missing template is an accepted setup: the text still updates and nothing is logged.
    EXPECT_TRUE(log().Lines().empty());
}

}  // namespace
}  // namespace Brawnex::UI::test
