// A fighter's statistic (kills, deaths, the score carried between stages),
// the player's nickname, and the victory dance of the player's surviving
// fighter.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameTypes.h"
#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/battle/CharacterCompleteBattleActionComponent.h"
#include "fighters/battle/CharacterStatisticComponent.h"
#include "fighters/battle/PlayerCharacterNicknameComponent.h"
#include "services/battle/BattleContext.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/RecordingComponents.h"
#include "tests/support/fighters/TemplateFighter.h"

namespace Brawnex::Characters::test {
namespace {

using Action = FighterCharacterAnimationType::Action;

// Checks the values before anything is set, then a stage that starts from an earlier score, then
// how a death is booked on victim and killer.
TEST(CharacterStatisticComponent, CountsAndCarriesTheScoreIntoTheNextStage) {
    BattleIntermediateData fresh;
    CharacterStatisticComponent first(fresh);
    EXPECT_EQ(first.BattlePlace(), -1);
    EXPECT_EQ(first.Kills(), 0);
    EXPECT_EQ(first.Deaths(), 0);
    // Place and scores read -1 until they are set, while kills and deaths start at 0; callers must
    // not take -1 for a real score.
    EXPECT_EQ(first.Score(), -1);
    EXPECT_EQ(first.TotalScore(), -1);

    // A second stage, entered with 120.
    BattleIntermediateData carried;
    carried.PlayerScore = 120;
    // The component keeps hold of this data and writes to it later, so carried has to outlive it.
    CharacterStatisticComponent second(carried);
    EXPECT_EQ(second.BaseScore(), 120);
    // The stage score is added to the base: 120 + 30 = 150. The total is also written back into
    // carried, which is how a following stage would pick it up.
    second.SetScore(30);
    EXPECT_EQ(second.TotalScore(), 150);
    EXPECT_EQ(carried.PlayerScore, 150);
    second.SetPlace(2);
    EXPECT_EQ(second.BattlePlace(), 2);

    // A death with a killer credits it; one without counts only the death.
    first.AddDeath(&second);
    first.AddDeath(nullptr);
    EXPECT_EQ(first.Deaths(), 2);
    // The victim's own kills stay at 0, including for the death without a killer.
    EXPECT_EQ(first.Kills(), 0);
    EXPECT_EQ(second.Kills(), 1);
    EXPECT_EQ(second.Deaths(), 0);
}

// The player's name can be changed after construction, which the next test needs to tell a stored
// name from one looked up on each call.
struct PlayerNamed final : Nicknames::INicknameDatabaseService {
    std::string GetRandomNickname() override { return "Bot"; }
    std::string GetPlayerNickname() override { return name; }
    std::string GetAiTutorialNickname() override { return "Teacher"; }
    void SetPlayerNickname(const std::string& value) override { name = value; }
    std::string name = "Rocky";
};

TEST(PlayerCharacterNicknameComponent, KeepsThePlayersNameOfWhenTheFighterWasBuilt) {
    PlayerNamed names;
    PlayerCharacterNicknameComponent nickname(names);
    // The change comes after the component was built; a lookup on each call would return the new
    // name.
    names.SetPlayerNickname("Changed");
    EXPECT_EQ(nickname.Nickname(), "Rocky");
}

// Stores the flag so the test can see whether the dance took control away from the fighter.
struct BlockableBaseLogic : FakeBaseLogic {
    bool IsControlBlocked() const override { return blocked; }
    void SetIsControlBlocked(bool value) override { blocked = value; }
    bool blocked = false;
};

class VictoryDance : public engine::test::EngineFixture {
protected:
    VictoryDance() { RegisterGameTypes(); }
};

// Each row after the first breaks exactly one condition of the dance: the result, being alive, or
// the character type. A failing row therefore points at the condition that was ignored.
TEST_F(VictoryDance, OnlyTheLivingPlayerDancesAfterAVictory) {
    struct Case {
        const char* name;
        BattleResult result;
        CharacterType type;
        bool alive;
        bool dances;
    };
    const Case cases[] = {
        {"victory of the living player", BattleResult::Victory, CharacterType::Player, true, true},
        {"defeat", BattleResult::Defeat, CharacterType::Player, true, false},
        {"victory of a dead player", BattleResult::Victory, CharacterType::Player, false, false},
        {"a computer fighter", BattleResult::Victory, CharacterType::PlayerAI, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New fakes for each row keep an earlier row's recorded animation or blocked flag from
        // leaking into the next.
        auto animation = std::make_shared<RecordingAnimation>();
        auto baseLogic = std::make_shared<BlockableBaseLogic>();
        auto live = std::make_shared<FakeLive>();
        live->alive = c.alive;
        std::shared_ptr<CharacterCompleteBattleActionComponent> dance;
        // Declared before the fighter, so it is destroyed after it and the event outlasts the
        // fighter that listens.
        NullBattleService battle;
        TemplateFighter fighter({0, 0, 0}, [&](engine::DiContainer& di, CharacterControl& control) {
            di.Rebind<CharacterType>().FromInstance(c.type);
            di.Rebind<ICharacterAnimationComponent<>>().FromInstance(animation);
            di.Rebind<ICharacterBaseLogicComponent>().FromInstance(baseLogic);
            di.Rebind<ICharacterLiveComponent>().FromInstance(live);
            // Built inside the callback because it needs the control, and bound so that the
            // fighter initialises it along with its other components.
            dance = std::make_shared<CharacterCompleteBattleActionComponent>(control, battle,
                                                                             control);
            di.Rebind<ICharacterCompleteBattleActionComponent>().FromInstance(dance);
        });
        ASSERT_NE(fighter.control, nullptr);  // injected, and so initialised
        BattleContext context;
        // The end reason is Victory even in the defeat row, so the outcome there hangs on the
        // result argument alone.
        battle.OnBattleEnd().Invoke(context, c.result, BattleEndReason::Victory);
        EXPECT_EQ(baseLogic->blocked, c.dances);
        using Played = std::vector<std::pair<Action, bool>>;
        // A single looped-or-flagged entry is expected, or none at all; comparing the whole list
        // also catches a dance played twice.
        const Played expected = c.dances ? Played{{Action::VictoryDance, true}} : Played{};
        EXPECT_EQ(animation->played, expected);
        // Comparing two booleans checks both directions: the body mode must change for the dancer
        // and must not for the others.
        EXPECT_EQ(fighter.Body().LastMode() == BodyMode::CompleteBattle, c.dances);

        // De-initialised, it no longer hears the battle end.
        fighter.control->DeInitialize();
        // Cleared by hand because the dance has set it in the first row. The second victory would
        // block the living player again in the first two rows if the component were still
        // subscribed.
        baseLogic->blocked = false;
        battle.OnBattleEnd().Invoke(context, BattleResult::Victory, BattleEndReason::Victory);
        EXPECT_FALSE(baseLogic->blocked);
    }
}

}  // namespace
}  // namespace Brawnex::Characters::test
