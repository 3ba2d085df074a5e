// The match search in the game scene, from the menu's tap to start to the
// battle: the fighter counter's pace (PlayersCount x one drawn delay on a
// first stage, at once on a later one), the arena reel stopping on the
// context's arena, and the battle beginning once, one second after the later
// of the two searches, whichever finishes first; hiding the window stops the
// count.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/GameStart.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/tutorial/TutorialBehavior.h"
#include "services/battle/BattleContextCreatorController.h"
#include "services/battle/BattlePauseReason.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/IBattleService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/battle/MatchLocationIconContainerControl.h"
#include "ui/screens/battle/PlayerCounterCanvasWindowElement.h"
#include "ui/screens/battle/WaitingForPlayersCanvasController.h"
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElement.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/WaitingForPlayersCanvasWindow.h"

namespace Brawnex::App {
namespace {

class MatchSearchTest : public engine::test::EngineFixture {
protected:
    MatchSearchTest() : savedRoot_(engine::DataPath::Root()) {
        engine::PlayerPrefs::UseStore(nullptr);
        engine::DataPath::SetRoot(engine::test::DataDir());
        Bootstrap();
        engine::PlayerPrefs::SetInt(
            std::string(Module::General::TutorialBehavior::PREFS_KEY) + "StandartFightTutorial", 1);
    }
    ~MatchSearchTest() override {
        engine::PlayerPrefs::UseStore(nullptr);
        engine::DataPath::SetRoot(savedRoot_);
    }

    void SetUp() override {
        ASSERT_TRUE(LoadGameScene());
        RunFrames(40);  // past the entry point's menu delay
        engine::DiContainer& game = *engine::SceneContext::FindByName(kGameScene)->Container();
        canvas = game.Resolve<UI::ICanvasService>().get();
        battle = game.Resolve<IBattleService>().get();
        search = canvas->GetWindow<UI::WaitingForPlayersCanvasWindow>();
        ASSERT_NE(search, nullptr);
        counter = search->GetCanvasWindowElement<UI::PlayerCounterCanvasWindowElement>();
        reel = engine::Object::FindObjectOfType<UI::MatchLocationIconContainerControl>(true);
        ASSERT_NE(counter, nullptr);
        ASSERT_NE(reel, nullptr);
        battle->OnBattlePrepare().Subscribe([this](IBattleContext&) { ++begun; });
    }

    /// The tap on tap to start, with the counter's delay fixed at `delay` s.
    void TapToStart(float delay) {
        counter->minimalSearchTime = counter->maximumSearchTime = delay * 100.0f;
        auto* menu = canvas->GetWindow<UI::MainMenuCanvasWindow>();
        ASSERT_TRUE(menu->gameObject()->activeSelf());
        menu->GetCanvasWindowElement<UI::ChangeMenuButtonsWindowElement>()
            ->startGameButton->onClick.Invoke();
    }
    /// The battle begins once, one second (and the overlay) after the later
    /// search, paused for loading, and the countdown then continues it.
    void ExpectOneBattle(bool fightersFirst) {
        UI::WaitingForPlayersCanvasController* flow = search->WaitingForPlayersCanvasController();
        float fighters = -1.0f, location = -1.0f, began = -1.0f, t = 0.0f;
        for (int i = 0; i < 2000 && began < 0.0f; ++i) {
            RunFrames(1);
            t += kFrame;
            if (fighters < 0.0f && flow->IsCompleteSearchingFighters()) fighters = t;
            if (location < 0.0f && flow->IsCompleteSearchingLocation()) location = t;
            if (began < 0.0f && begun > 0) began = t;
        }
        ASSERT_GT(began, 0.0f) << "the battle began";
        EXPECT_EQ(fighters < location, fightersFirst);
        const float later = std::max(fighters, location);
        EXPECT_GE(began, later + 1.0f - 0.001f);
        EXPECT_LT(began, later + 2.0f);
        EXPECT_TRUE(battle->IsBattlePaused());
        EXPECT_EQ(battle->BattlePauseReason(), BattlePauseReason::LoadingFighters);
        RunFrames(400);
        EXPECT_EQ(begun, 1) << "never twice";
        EXPECT_TRUE(battle->IsBattle());
        EXPECT_FALSE(battle->IsBattlePaused()) << "the countdown continued the battle";
    }
    std::string CounterText() const {
        return counter->fighterContainerIcons->countFightersText->text();
    }

    std::filesystem::path savedRoot_;
    UI::ICanvasService* canvas = nullptr;
    IBattleService* battle = nullptr;
    UI::WaitingForPlayersCanvasWindow* search = nullptr;
    UI::PlayerCounterCanvasWindowElement* counter = nullptr;
    UI::MatchLocationIconContainerControl* reel = nullptr;
    int begun = 0;
};

TEST_F(MatchSearchTest, TheCounterLightsOneIconPerDelayAndTheReelStopsOnTheBattlesArena) {
    TapToStart(0.4f);
    ASSERT_TRUE(search->gameObject()->activeSelf());
    IBattleContext* context =
        battle->GetBattleController<BattleContextCreatorController>()->LastBattleContext().get();
    ASSERT_NE(context, nullptr);
    const int players = context->PlayersCount();
    ASSERT_GE(players, 2);
    EXPECT_EQ(CounterText(), "0/" + std::to_string(players));
    EXPECT_TRUE(counter->searchIcon->activeSelf()) << "a first stage searches";
    for (int lit = 1; lit <= players; ++lit) {
        RunFrames(20);  // 0.4 s
        EXPECT_EQ(CounterText(), std::to_string(lit) + "/" + std::to_string(players));
    }
    EXPECT_TRUE(search->WaitingForPlayersCanvasController()->IsCompleteSearchingFighters());

    for (int i = 0; i < 1000 && !reel->IsRotationComplete(); ++i) RunFrames(1);
    ASSERT_TRUE(reel->IsRotationComplete());
    ASSERT_NE(reel->CurrentLocationIcon(), nullptr);
    EXPECT_EQ(reel->CurrentLocationIcon()->LocationType(), context->LocationType());
    EXPECT_GE(reel->CircleSteps(), reel->circleStepsMax);
    // Stopped at the centre of the reel's strip.
    EXPECT_LT(reel->lastCircleScrollingSpeed(),
              UI::MatchLocationIconContainerControl::SCROLLING_STOPPED_SPEED);
}


// 6 x 0.01 s ends long before the reel; 6 x 3 s long after it.
TEST_F(MatchSearchTest, TheBattleBeginsOnceAfterTheReelWhenTheFightersAreFoundFirst) {
    TapToStart(0.01f);
    ExpectOneBattle(true);
}

TEST_F(MatchSearchTest, TheBattleBeginsOnceAfterTheFightersWhenTheReelStopsFirst) {
    TapToStart(3.0f);
    ExpectOneBattle(false);
}

TEST_F(MatchSearchTest, ALaterStageLightsEveryIconAtOnceAndHidingStopsTheCount) {
    auto* creator = battle->GetBattleController<BattleContextCreatorController>();
    std::shared_ptr<IBattleContext> context =
        creator->GenerateBattleContext(0, LocationTypes::None, GameMode::DeathMatch);
    context->SetStagesCount(3);
    context->SetStagesCountRemaining(2);
    const std::string all =
        std::to_string(context->PlayersCount()) + "/" + std::to_string(context->PlayersCount());
    canvas->HideWindow<UI::MainMenuCanvasWindow>(true);
    search->Show(true);
    EXPECT_EQ(CounterText(), all);
    EXPECT_FALSE(counter->searchIcon->activeSelf());
    EXPECT_TRUE(search->WaitingForPlayersCanvasController()->IsCompleteSearchingFighters());
    search->Hide(true);

    // A first stage hidden mid-count never completes.
    context->SetStagesCountRemaining(3);
    counter->minimalSearchTime = counter->maximumSearchTime = 50.0f;
    search->Show(true);
    RunFrames(30);  // 0.6 s: one icon
    EXPECT_EQ(CounterText(), "1/" + std::to_string(context->PlayersCount()));
    search->Hide(true);
    RunFrames(500);
    EXPECT_FALSE(search->WaitingForPlayersCanvasController()->IsCompleteSearchingFighters());
    EXPECT_EQ(begun, 0);
}

}  // namespace
}  // namespace Brawnex::App
