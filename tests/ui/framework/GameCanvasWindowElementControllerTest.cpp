// The HUD's end decision: which result it asks for after the deciding
// death, when, and that a pending request dies with the battle it belongs to.

#include "ui/framework/GameCanvasWindowElementController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fighters/contracts/IsFighterAlive.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleService.h"
#include "services/battle/IBattlePreprocessor.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/FakeFighter.h"
#include "tests/support/fighters/NullBattleService.h"

namespace Brawnex::UI::test {
namespace {

using Characters::CharacterType;
using Characters::ICharacterEntity;
using Characters::test::FakeFighter;

/// A battle that runs until told otherwise and records the end requests.
class RecordingBattle final : public Characters::test::NullBattleService {
public:
    // One EndBattle call with its arrival time, from which the tests measure the wait since the
    // death.
    struct Request {
        BattleResult result;
        BattleEndReason reason;
        float at;  // unscaled seconds
    };
    ICharacterEntity* PlayerFighter() const override { return player; }
    std::vector<engine::Ref<ICharacterEntity>>& OtherFighters() override { return others; }
    bool IsBattle() const override { return isBattle; }
    // Counted afresh from the fighters' live state on each call, so a death must be set on the
    // fighter before it is announced.
    int GetAlivePlayersCount() const override {
        int alive = Characters::IsFighterAlive(player) ? 1 : 0;
        for (const auto& f : others) alive += Characters::IsFighterAlive(f.get()) ? 1 : 0;
        return alive;
    }
    // Only records: `isBattle` stays true, so a repeated request would show up as a second entry.
    void EndBattle(BattleResult result, BattleEndReason reason) override {
        requests.push_back({result, reason, engine::Time::unscaledTime()});
    }

    ICharacterEntity* player = nullptr;
    std::vector<engine::Ref<ICharacterEntity>> others;
    bool isBattle = true;
    std::vector<Request> requests;
};

class GameCanvasWindowElementControllerTest : public engine::test::EngineFixture {
protected:
    // The fighter belongs to its GameObject; the fixture and the battle's `player` keep plain
    // pointers to it.
    FakeFighter& Fighter(CharacterType type) {
        auto* fighter = engine::GameObject::Create("Fighter")->AddComponent<FakeFighter>();
        fighter->type = type;
        return *fighter;
    }
    /// The player and `count` opponents in the battle.
    void Populate(int count) {
        player = &Fighter(CharacterType::Player);
        battle->player = player;
        for (int i = 0; i < count; ++i) {
            // The opponent at index 1 is the tutorial type, so a count of 2 gives one PlayerAI and
            // one tutorial fighter. Entries are appended, so `enemies` must be empty before a
            // second call.
            enemies.push_back(
                &Fighter(i == 1 ? CharacterType::TutorialWeakWalkingAI : CharacterType::PlayerAI));
            battle->others.emplace_back(enemies.back());
        }
    }
    /// The fighters die at once; the last one announces it.
    void Die(std::vector<FakeFighter*> fighters) {
        // All flags drop before the single announcement, so the alive count is already final when
        // the controller hears it: for the player and a sole opponent dying together it is 0,
        // never 1. `fighters` must not be empty.
        for (FakeFighter* f : fighters) f->live.alive = false;
        battle->OnAnyFighterDeath().Invoke(*fighters.back());
    }

    // Must stay declared before `controller`, whose initializer copies this pointer; members are
    // initialised in declaration order.
    std::shared_ptr<RecordingBattle> battle = std::make_shared<RecordingBattle>();
    GameCanvasWindowElementController controller{engine::Optional<IBattleService>(battle), {}};
    FakeFighter* player = nullptr;
    std::vector<FakeFighter*> enemies;
};

TEST_F(GameCanvasWindowElementControllerTest,
       TheDecidingDeathAsksForTheResultOneAndAHalfSecondsLater) {
    struct Case {
        const char* name;
        int opponents;
        std::vector<int> dying;  // -1 the player, else an opponent's index
        bool requested;
        BattleResult result;
    };
    // One fighter or none left decides the battle. With two opponents, {-1, 0} leaves only the
    // tutorial fighter, a defeat; {0} leaves the player and the tutorial fighter, so nothing is
    // asked. With nobody left the result is a victory, even though the player is dead too.
    const std::vector<Case> cases = {
        {"the last opponent dies", 1, {0}, true, BattleResult::Victory},
        {"the player dies, one opponent lives", 1, {-1}, true, BattleResult::Defeat},
        {"a tutorial opponent outlives the player", 2, {-1, 0}, true, BattleResult::Defeat},
        {"the last two die together", 1, {-1, 0}, true, BattleResult::Victory},
        {"two still alive", 2, {0}, false, BattleResult::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own battle with an empty request list. The fixture's `controller`
        // still holds the first battle, so only `decision` reacts here.
        battle = std::make_shared<RecordingBattle>();
        enemies.clear();
        GameCanvasWindowElementController decision{engine::Optional<IBattleService>(battle), {}};
        Populate(c.opponents);
        std::vector<FakeFighter*> dying;
        for (int i : c.dying) dying.push_back(i < 0 ? player : enemies[i]);
        const float diedAt = engine::Time::unscaledTime();
        Die(dying);
        EXPECT_EQ(decision.IsEndBattlePending(), c.requested);
        // About 2 s, longer than the delay, so an unwanted request would also have had time to
        // appear.
        RunFrames(100);
        if (!c.requested) {
            EXPECT_TRUE(battle->requests.empty());
            continue;
        }
        // Stops the test here if the count is wrong, as the lines below index the first request.
        ASSERT_EQ(battle->requests.size(), 1u);
        EXPECT_EQ(battle->requests[0].result, c.result);
        EXPECT_EQ(battle->requests[0].reason, BattleEndReason::None);
        // The wait can end only on a frame, hence the tolerance of one frame.
        EXPECT_NEAR(battle->requests[0].at - diedAt,
                    GameCanvasWindowElementController::ENDGAME_DELAY, kFrame);
    }
}

TEST_F(GameCanvasWindowElementControllerTest, ALaterDecidingDeathRestartsTheWaitWithItsResult) {
    Populate(1);
    Die({player});  // the opponent is left: a defeat
    // About 0.5 s, so the defeat is still waiting when the second death comes.
    RunFrames(25);
    const float secondAt = engine::Time::unscaledTime();
    Die({enemies[0]});  // nobody is left: a victory
    RunFrames(100);
    // A single request shows that the victory replaced the defeat. It falls due about 2 s after
    // the first death: 0.5 s already waited plus a full new 1.5 s.
    ASSERT_EQ(battle->requests.size(), 1u);
    EXPECT_EQ(battle->requests[0].result, BattleResult::Victory);
    EXPECT_NEAR(battle->requests[0].at - secondAt, 1.5f, kFrame);
}

TEST_F(GameCanvasWindowElementControllerTest, DeathsOutsideABattleAreIgnored) {
    Populate(1);
    // Cleared before the death, which leaves one fighter alive and would otherwise ask for a
    // victory.
    battle->isBattle = false;
    Die({enemies[0]});
    RunFrames(100);
    EXPECT_FALSE(controller.IsEndBattlePending());
    EXPECT_TRUE(battle->requests.empty());
}

TEST_F(GameCanvasWindowElementControllerTest, ThePendingRequestDiesWithTheBattleThatEnded) {
    // The battle service's own end comes after one second; the next battle
    // starts before this request's one and a half.
    BattleService service{{}, nullptr};
    // The service lives on the stack, so the shared pointer gets a deleter that does nothing. The
    // service is declared first and therefore outlives `decision`.
    GameCanvasWindowElementController decision{
        engine::Optional<IBattleService>(
            std::shared_ptr<IBattleService>(&service, [](IBattleService*) {})),
        {}};
    struct Start final : IBattlePreprocessor {
    } preprocessor;
    // Used for both battles. The step can be completed only after it was requested, and the
    // request belongs to the battle just begun.
    auto begin = [&] {
        service.BeginBattle(std::make_shared<BattleContext>());
        service.RequestPreprocessorExecution(preprocessor);
        service.CompletePreprocessor(preprocessor);
    };
    FakeFighter& hero = Fighter(CharacterType::Player);
    FakeFighter& villain = Fighter(CharacterType::PlayerAI);
    service.AuthorizePlayer(hero);
    service.AuthorizePlayer(villain);
    begin();
    std::vector<BattleResult> ends;
    service.OnBattleEnd().Subscribe(
        [&](IBattleContext&, BattleResult result, BattleEndReason) { ends.push_back(result); });

    // Dies through the fighter itself; the fixture's Die helper would announce the death on the
    // recording battle, which this service knows nothing of.
    villain.Die();
    EXPECT_TRUE(decision.IsEndBattlePending());
    // 55 frames are about 1.1 s: past the service's one second but short of 1.5 s. The pending
    // flag can therefore be false only because the battle's end cancelled the request, not because
    // it was sent.
    RunFrames(55);  // the service ended the battle
    EXPECT_EQ(ends, std::vector{BattleResult::Victory});
    EXPECT_FALSE(decision.IsEndBattlePending());
    begin();
    // Runs to about 3.1 s after the death, well past the moment the old request was due. Had it
    // survived, it would have reached the second battle.
    RunFrames(100);
    EXPECT_TRUE(service.IsBattle());
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(GameCanvasWindowElementControllerTest, WithoutAServiceTheControllerWatchesNothing) {
    // With nothing supplied, the queries give null, an empty list and zero instead of failing.
    GameCanvasWindowElementController idle{{}, {}};
    EXPECT_EQ(idle.Character(), nullptr);
    EXPECT_TRUE(idle.Enemies().empty());
    EXPECT_EQ(idle.GetAlivePlayersCount(), 0);
    idle.ImmediatelyUnloadScene();
    // The exact list also shows that the queries above logged no error.
    EXPECT_EQ(
        log().Texts(engine::LogLevel::Error),
        std::vector<std::string>{"No ILocationsService is bound; the arena scene stays loaded."});
}

}  // namespace
}  // namespace Brawnex::UI::test
