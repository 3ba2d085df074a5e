// The scoreboard's battle clock on its segment digits (what runs it, the
// places dropped, a long frame) and the spring that shakes when a fighter's
// body lands in it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "services/battle/BattleContext.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/world/traps/TrapsTestSupport.h"
#include "world/props/ScoreboardMatchTimerController.h"
#include "world/props/SprintScalerController.h"

namespace Brawnex::World::test {
namespace {

using engine::Vector3;

/// Continue and end as their own events (the null service shares pause and continue).
class ClockBattle : public Characters::test::NullBattleService {
public:
    engine::Event<Brawnex::BattlePauseReason>& OnBattlePause() override { return paused; }
    engine::Event<Brawnex::BattlePauseReason>& OnBattleContinue() override { return resumed; }
    // Raises the end event with a default-built context. The clock tests only need the event
    // itself, so the result and reason are fixed.
    void End() {
        Brawnex::BattleContext context;
        OnBattleEnd().Invoke(context, BattleResult::Victory, BattleEndReason::None);
    }
    engine::Event<Brawnex::BattlePauseReason> paused, resumed;
};

class ScoreboardTest : public engine::test::EngineFixture {
protected:
    // The members declared further down have initialisers, so both materials and the battle exist
    // before this body runs. The digits are attached before Construct, which leaves the board
    // showing zero without a frame having run.
    ScoreboardTest() {
        on->name = "On";
        off->name = "Off";
        engine::GameObject* board = engine::GameObject::Create("Scoreboard");
        // Index 0 of each pair becomes the units digit and index 1 the tens, which is the order
        // Shown() relies on.
        for (int i = 0; i < 2; ++i) {
            timer_minutes.push_back(Digit());
            timer_seconds.push_back(Digit());
        }
        timer = board->AddComponent<ScoreboardMatchTimerController>();
        for (auto* d : timer_minutes) timer->digitMinutes.emplace_back(d);
        for (auto* d : timer_seconds) timer->digitSeconds.emplace_back(d);
        timer->Construct(battle);
    }
    /// A seven-segment digit (segments a..g as 0..6).
    ScoreboardMatchNumberVisualController* Digit() {
        engine::GameObject* go = engine::GameObject::Create("Digit");
        auto* digit = go->AddComponent<ScoreboardMatchNumberVisualController>();
        digit->lightOnMaterial = on;
        digit->lightOffMaterial = off;
        // Elements are added in segment order, so an index in a rule is also the position in
        // numberElements and the character Lit() prints.
        for (int i = 0; i < 7; ++i)
            digit->numberElements.emplace_back(
                engine::GameObject::Create("Segment")->AddComponent<engine::MeshRenderer>());
        // Row n lists the segments lit for the number n: row 1 is {1, 2}, so a digit showing 1
        // reads "12" through Lit().
        const std::vector<std::vector<int>> rules = {
            {0, 1, 2, 3, 4, 5}, {1, 2},          {0, 1, 3, 4, 6}, {0, 1, 2, 3, 6},
            {1, 2, 5, 6},       {0, 2, 3, 5, 6}, {0, 2, 3, 4, 5, 6}, {0, 1, 2},
            {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 5, 6}};
        for (int n = 0; n < 10; ++n) digit->numberRules.Set(n, rules[static_cast<size_t>(n)]);
        return digit;
    }
    /// "mm:ss" as the digits show it.
    std::string Shown() const {
        // Tens come first in the text but second in the vector: units 3 and tens 0 give "03".
        auto two = [](const std::vector<ScoreboardMatchNumberVisualController*>& d) {
            return std::to_string(d[1]->LastNumber()) + std::to_string(d[0]->LastNumber());
        };
        return two(timer_minutes) + ":" + two(timer_seconds);
    }
    /// The lit segments of a digit, as their indexes.
    static std::string Lit(const ScoreboardMatchNumberVisualController& digit) {
        // A segment counts as lit by its material's name, so one carrying any material not named
        // "On" is left out of the result.
        std::string out;
        for (size_t i = 0; i < digit.numberElements.size(); ++i)
            if (digit.numberElements[i]->sharedMaterial()->name == "On") out += char('0' + i);
        return out;
    }

    std::shared_ptr<engine::Material> on = engine::Material::Create("Standard");
    std::shared_ptr<engine::Material> off = engine::Material::Create("Standard");
    std::shared_ptr<ClockBattle> battle = std::make_shared<ClockBattle>();
    /// Whole quarter-second frames: a second is exactly four of them.
    void Clock(float seconds) { RunFrames(static_cast<int>(seconds * 4), 0.25f); }

    std::vector<ScoreboardMatchNumberVisualController*> timer_minutes, timer_seconds;
    ScoreboardMatchTimerController* timer = nullptr;
};

TEST_F(ScoreboardTest, TheClockRunsFromTheFirstContinueToTheEndThroughPauses) {
    EXPECT_EQ(Shown(), "00:00");
    // LastNumber() could be zero on a digit that was never painted. The segments prove that the
    // zero was really drawn.
    EXPECT_EQ(Lit(*timer_seconds[0]), "012345");
    Clock(3.0f);
    EXPECT_EQ(Shown(), "00:00");  // stopped until the countdown ends
    battle->resumed.Invoke(BattlePauseReason::None);
    // 61 s make 244 frames of 0.25 s and carry the clock over a minute: 61 = 1 x 60 + 1.
    Clock(61.0f);
    EXPECT_EQ(Shown(), "01:01");
    EXPECT_EQ(Lit(*timer_seconds[0]), "12");
    battle->paused.Invoke(BattlePauseReason::None);  // a pause does not stop it
    Clock(2.0f);
    EXPECT_EQ(Shown(), "01:03");
    battle->End();
    Clock(5.0f);
    EXPECT_EQ(Shown(), "01:03");
}

TEST_F(ScoreboardTest, AHundredMinutesShowAsZeroOnTwoDigitsAndALongFrameAddsOneSecond) {
    battle->resumed.Invoke(BattlePauseReason::None);
    // 5999 s is 99:59, the last time two minute digits can show. One more second makes 100
    // minutes, whose hundreds place is dropped on the board while the timer itself keeps 6000.
    timer->SetGameMatchTimer(100 * 60 - 1);
    Clock(1.0f);
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_FLOAT_EQ(timer->GameMatchTimer(), 6000.0f);
    engine::Time::SetMaximumDeltaTime(3.0f);  // let a frame run long
    // One frame of 2.5 s adds a single second, so the board goes from 00:00 to 00:01 and not to
    // 00:02.
    RunFrames(1, 2.5f);
    EXPECT_EQ(Shown(), "00:01");
    // Had the other 1.5 s been carried over, this half second would complete another two seconds.
    // The unchanged display shows that nothing was kept.
    RunFrames(1, 0.5f);  // the rest of the long frame was dropped
    EXPECT_EQ(Shown(), "00:01");
}

TEST_F(ScoreboardTest, ADigitTouchesNoSegmentForTheSameNumberAndIgnoresStrayIndexes) {
    ScoreboardMatchNumberVisualController* digit = timer_seconds[0];
    digit->UpdateNumberVisual(7);
    EXPECT_EQ(Lit(*digit), "012");
    auto marked = engine::Material::Create("Standard");
    marked->name = "Marked";
    // Segment 6 is dark for a 7, so repainting it would put the off material back. The marked
    // material survives only if the second call with the same number leaves the segments alone.
    digit->numberElements[6]->SetSharedMaterial(marked);
    digit->UpdateNumberVisual(7);
    EXPECT_EQ(digit->numberElements[6]->sharedMaterial(), marked);
    // Index 9 lies past the last segment and -1 before the first; both must be skipped while 1 and
    // 2 still light. The number has to change from 7 to 4 here, since a repeated number is not
    // repainted.
    digit->numberRules.Set(4, {1, 2, 9, -1});
    digit->UpdateNumberVisual(4);
    EXPECT_EQ(Lit(*digit), "12");
    digit->UpdateNumberVisual(42);  // clamped to 9
    EXPECT_EQ(digit->LastNumber(), 9);
}

class SpringTest : public Traps::test::TrapsFixture {
protected:
    // The trigger is a 2 m cube centred one metre up, so it covers heights 0 to 2 above the pad.
    // The spring is a separate object that the scaler reaches through springObject.
    SpringTest() {
        engine::GameObject* pad = engine::GameObject::Create("SpringPad");
        pad->SetLayer(engine::LayerMask::NameToLayer("Trap"));
        pad->transform()->SetPosition({0, 1, 0});
        auto* box = pad->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        spring = engine::GameObject::Create("Spring")->transform();
        // An uneven base scale tells a return to the base apart from a reset to (1, 1, 1).
        spring->SetLocalScale({1, 2, 1});
        scaler = pad->AddComponent<SprintScalerController>();
        scaler->springObject = spring;
        scaler->scaleStrenght = {0.3f, 0.6f, 0.3f};
        scaler->duration = 0.6f;
    }
    engine::Transform* spring = nullptr;
    SprintScalerController* scaler = nullptr;
};

TEST_F(SpringTest, AFighterLandingShakesTheSpringWhichAlwaysSettlesOnItsBaseScale) {
    RunFrames(1);
    Traps::test::TrapFighter first("First", {0, 0, 0});
    RunFrames(3);
    EXPECT_NE(spring->localScale(), Vector3(1, 2, 1));
    // With frames of 0.02 s the first shake is about 0.26 s into its 0.6 s when the second fighter
    // lands, so the restart begins from a displaced scale.
    Seconds(0.2f);
    Traps::test::TrapFighter second("Second", {0.5f, 0, 0});  // restarts the shake
    float furthest = 0.0f;
    // 40 frames are 0.8 s, longer than the restarted 0.6 s shake, so the loop sees both its widest
    // swing and its end.
    for (int i = 0; i < 40; ++i) {
        RunFrames(1);
        furthest = std::max(furthest, (spring->localScale() - Vector3(1, 2, 1)).magnitude());
    }
    EXPECT_GT(furthest, 0.05f);
    // The offset may not exceed the length of the strength vector, about 0.735. A restart that
    // shook around the displaced scale instead of the base could go beyond it.
    EXPECT_LE(furthest, Vector3(0.3f, 0.6f, 0.3f).magnitude() + 1e-3f);
    // The comparison is exact on purpose: a remainder left by each shake would add up over many
    // landings.
    EXPECT_EQ(spring->localScale(), Vector3(1, 2, 1));
    EXPECT_EQ(scaler->BaseScale(), Vector3(1, 2, 1));
}

TEST_F(SpringTest, ABodyThatIsNoFighterLeavesTheSpringAlone) {
    RunFrames(1);
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    // The crate sits in the middle of the trigger with a body of its own, so what sets it apart
    // from the landing above is that it belongs to no fighter.
    crate->SetLayer(engine::LayerMask::NameToLayer("Actor"));
    crate->transform()->SetPosition({0, 1, 0});
    crate->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    crate->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    // Checked after each frame for 0.4 s, less than one shake lasts, so a shake cannot start and
    // settle unseen.
    for (int i = 0; i < 20; ++i) {
        RunFrames(1);
        EXPECT_EQ(spring->localScale(), Vector3(1, 2, 1));
    }
}

}  // namespace
}  // namespace Brawnex::World::test
