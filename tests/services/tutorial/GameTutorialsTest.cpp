// The fight tutorial and the league tutorial on a first run and after
// restarts: the real battle service, context creator and tutorial framework,
// with the windows, analytics and camera as recording fakes. The fight
// tutorial plays the tutorial battle (stages 1 to 3); the league tutorial
// plays its four finger stages, then waits through the second battle
// (fight stages 4 and 5).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/DataPath.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/tutorial/TutorialController.h"
#include "library/tutorial/TutorialSettings.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleContextCreatorController.h"
#include "services/battle/BattleService.h"
#include "services/time/Scheduler.h"
#include "services/tutorial/FightTutorialStage1.h"
#include "services/tutorial/FightTutorialStage2.h"
#include "services/tutorial/FightTutorialStage3.h"
#include "services/tutorial/FightTutorialStage4.h"
#include "services/tutorial/FightTutorialStage5.h"
#include "services/tutorial/LeagueTutorialBehaviour.h"
#include "services/tutorial/LeagueTutorialStage1.h"
#include "services/tutorial/LeagueTutorialStage2.h"
#include "services/tutorial/LeagueTutorialStage3.h"
#include "services/tutorial/LeagueTutorialStage4.h"
#include "services/tutorial/StandartFightTutorialBehaviour.h"
#include "tests/services/tutorial/TutorialFakes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/services/BattleFakes.h"

namespace Brawnex::Tutorial::test {
namespace {

using Module::General::TutorialBehavior;
using Module::General::TutorialController;
using Module::General::TutorialSettings;

constexpr const char* kFight = "StandartFightTutorial";
constexpr const char* kLeague = "LeagueTutorial";

bool Completed(const char* id) {
    return engine::PlayerPrefs::GetInt(std::string(TutorialBehavior::PREFS_KEY) + id, 0) > 0;
}

/// One start of the app: its services, windows, tutorial assets and controller.
struct AppRun {
    /// `battleControllersReady` false: the context creator has not been injected yet.
    explicit AppRun(Trace& lines, bool battleControllersReady = true)
        : canvas(lines), analytics(lines), camera(lines), trace(lines) {
        options.isTutorialMatchActive = true;
        options.tutorialMaxPlayersCount = 2;
        creator = std::make_shared<BattleContextCreatorController>();
        if (battleControllersReady) creator->Construct(locations, analytics, arenas, options);
        battle = std::make_unique<BattleService>(
            std::vector<std::shared_ptr<IBattleController>>{creator},
            std::make_shared<Brawnex::test::RecordingResults>(resultCalls));
        battle->OnBattlePrepare().Subscribe([this](IBattleContext& context) {
            trace.push_back("battle prepare " + engine::EnumName(context.LocationType()));
            battle->RequestPreprocessorExecution(spawner);
        });
        battle->OnBattlePause().Subscribe(
            [this](BattlePauseReason r) { trace.push_back("pause " + engine::EnumName(r)); });
        battle->OnBattleContinue().Subscribe(
            [this](BattlePauseReason) { trace.push_back("continue"); });

        fight = Asset<StandartFightTutorialBehaviour>();
        fight->id = kFight;
        fight1 = Stage<FightTutorialStage1>(*fight, "fight1");
        fight1->Construct(canvas.service, *battle, analytics, camera);
        Stage<FightTutorialStage2>(*fight, "fight2");
        Stage<FightTutorialStage3>(*fight, "fight3");

        league = Asset<LeagueTutorialBehaviour>();
        league->id = kLeague;
        Stage<LeagueTutorialStage1>(*league, "league1")->message = "Open the league";
        Stage<LeagueTutorialStage2>(*league, "league2")->message = "Back to the menu";
        Stage<LeagueTutorialStage3>(*league, "league3")->message = "Upgrade your power";
        Stage<LeagueTutorialStage4>(*league, "league4")->message = "Play";
        Stage<FightTutorialStage4>(*league, "fight4");
        Stage<FightTutorialStage5>(*league, "fight5");
        for (auto* behaviour :
             std::initializer_list<GameplayTutorialBehaviour*>{fight.get(), league.get()})
            behaviour->Construct(*battle, canvas.service, analytics);
        TutorialSettings::Instance()->behaviors = {{kFight, fight}, {kLeague, league}};

        controller =
            engine::GameObject::Create("TutorialController")->AddComponent<TutorialController>();
        controller->Initialize();
        controller->Launch();
        canvas.service.initialized = true;
    }
    ~AppRun() {
        TutorialSettings::Instance()->behaviors.clear();
        engine::Object::Destroy(controller->gameObject());
    }

    template <class T>
    static std::shared_ptr<T> Asset() {
        return engine::Assets::CreateInstance<T>();
    }
    template <class T>
    std::shared_ptr<T> Stage(TutorialBehavior& owner, const char* name) {
        auto stage = Asset<T>();
        stage->GameTutorialStage::Construct(canvas.service, *battle, analytics);
        owner.stages.emplace_back(name, stage);
        return stage;
    }

    /// What the arena's spawner does: authorise the player, complete.
    void MakeBattleReady() {
        player =
            engine::GameObject::Create("Player")->AddComponent<Characters::test::FakeFighter>();
        player->type = Characters::CharacterType::Player;
        battle->AuthorizePlayer(*player);
        battle->CompletePreprocessor(spawner);
    }
    void BeginSecondBattle() {
        battle->BeginBattle(std::make_shared<BattleContext>());
        MakeBattleReady();
    }

    FakeCanvasService canvas;
    FakeTutorialAnalytics analytics;
    FakeCamera camera;
    Trace& trace;
    Brawnex::test::FakeLocations locations;
    LocationsDataInstaller::LocationsData arenas;
    BattleDataInstaller::BattleOptions options;
    std::vector<std::string> resultCalls;
    std::shared_ptr<BattleContextCreatorController> creator;
    std::unique_ptr<BattleService> battle;
    Brawnex::test::FakePreprocessor spawner;
    Characters::test::FakeFighter* player = nullptr;
    std::shared_ptr<StandartFightTutorialBehaviour> fight;
    std::shared_ptr<FightTutorialStage1> fight1;
    std::shared_ptr<LeagueTutorialBehaviour> league;
    TutorialController* controller = nullptr;
};

class GameTutorials : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        savedRoot_ = engine::DataPath::Root();
        engine::DataPath::SetRoot(engine::test::DataDir());
        engine::PlayerPrefs::UseStore(nullptr);
        RegisterGameTypes();
        engine::GameObject::Create("Scheduler")->AddComponent<Services::Scheduler>()->Initialize();
    }

    /// Starts the app: the tutorials are loaded one frame later.
    void Start(bool battleControllersReady = true) {
        run.reset();
        RunFrames(1);  // the last run's objects go at the end of a frame
        run = std::make_unique<AppRun>(trace, battleControllersReady);
    }
    void TearDown() override {
        run.reset();
        engine::DataPath::SetRoot(savedRoot_);
    }
    Trace Take() { return std::exchange(trace, {}); }
    TutorialBehavior* Active() const { return run->controller->ActiveTutorial(); }
    void ShowMainMenu() {
        trace.push_back("-- main menu shows");
        run->canvas.mainMenu->Show(true);
    }

    std::filesystem::path savedRoot_;
    Trace trace;
    std::unique_ptr<AppRun> run;
};

TEST_F(GameTutorials, AFirstRunPlaysTheTutorialBattleThenWalksThroughTheMenu) {
    Start();
    run->canvas.service.initialized = false;
    RunFrames(1);
    EXPECT_EQ(Active(), nullptr);
    RunFrames(3);
    EXPECT_TRUE(Take().empty()) << "nothing begins before the canvas is ready";

    // The canvas is ready: in the same frame, after its end, the tutorial
    // battle begins in the tutorial room in place of the menu.
    run->canvas.service.initialized = true;
    RunFrames(1);
    EXPECT_EQ(Active(), run->fight.get());
    EXPECT_EQ(Take(), (Trace{"battle prepare TutorialRoom", "hide MainMenu at once",
                             "hide FighterPreview at once", "show StartBattleTimer"}));

    // Stage 1 wakes on the battle's ready; stage 2 passes in one frame and
    // stage 3 waits for the end.
    run->MakeBattleReady();
    EXPECT_EQ(Take(), (Trace{"step start", "progress start_tutor Start", "camera Gameplay"}));
    RunFrames(1);
    EXPECT_TRUE(Take().empty()) << "with the tutorial window closed stage 2 does nothing";
    EXPECT_FALSE(Completed(kFight));

    // The player loses the tutorial battle: stage 3 completes all the same,
    // with the victory step, and the tutorial is completed at the next poll.
    run->battle->EndBattle(BattleResult::Defeat, BattleEndReason::ConnectionLost);
    EXPECT_EQ(Take(), (Trace{"step victoryinarena", "progress cameToArena Complete",
                             "progress openArena Start"}));
    RunFrames(1);
    EXPECT_TRUE(Completed(kFight));
    EXPECT_EQ(Active(), nullptr);

    // The menu's first show begins the league tutorial: the finger starts
    // off screen, over the league button a second after the window showed.
    ShowMainMenu();
    EXPECT_EQ(Active(), run->league.get());
    FakeMainMenu& menu = *run->canvas.mainMenu;
    FakeTutorialWindow& window = *run->canvas.tutorial;
    EXPECT_FALSE(menu.UpgradeButtonsShown());
    EXPECT_EQ(Take(), (Trace{"-- main menu shows", "currency buttons off",
                             "finger \"Open the league\" at (1e+06,1e+06,1e+06)"}));
    RunFrames(49);
    EXPECT_TRUE(Take().empty());
    RunFrames(2);
    EXPECT_EQ(Take(), (Trace{"overlay on", "finger to (10,20,0)"}));

    // The tap opens the league window, then wakes the stage.
    window.TapFinger();
    RunFrames(1);
    EXPECT_EQ(Take(),
              (Trace{"tap finger", "open league", "tutorial hide", "tutorial closed", "step league",
                     "progress goToMenu Complete", "progress openLeague Start", "overlay off"}));
    run->canvas.league->Show(true);
    EXPECT_EQ(Take(), (Trace{"overlay on", "finger \"Back to the menu\" at (-50,60,0)"}));
    EXPECT_TRUE(menu.UpgradeButtonsShown());
    EXPECT_FALSE(run->canvas.league->currencyButtons);

    window.TapFinger();
    RunFrames(1);
    EXPECT_EQ(Take(), (Trace{"tap finger", "close league", "tutorial hide", "tutorial closed",
                             "step main_menu", "progress openLeague Complete",
                             "progress returnMenu Start"}));

    // Back on the menu, the power upgrade finger shows 0.2 s after it has shown.
    ShowMainMenu();
    RunFrames(9);
    EXPECT_EQ(Take(), (Trace{"-- main menu shows"}));
    RunFrames(2);
    EXPECT_EQ(Take(), (Trace{"finger \"Upgrade your power\" at (40,-10,0)"}));
    window.TapBackground();
    EXPECT_EQ(Take(), (Trace{"finger fade-in"}));

    // The tap upgrades once through the button's handler and completes the
    // tutorial at once; the currency buttons work again.
    EXPECT_FALSE(Completed(kLeague));
    window.TapFinger();
    EXPECT_TRUE(Completed(kLeague));
    EXPECT_EQ(menu.upgrades, 1);
    EXPECT_TRUE(run->canvas.league->currencyButtons);
    RunFrames(1);
    EXPECT_EQ(Take(),
              (Trace{"tap finger", "step upgrade", "progress returnMenu Complete",
                     "progress upgradeStrength Start", "upgrade power", "currency buttons on",
                     "tutorial hide", "tutorial closed", "finger \"Play\" at (0,-30,0)"}));

    // The last finger starts the second battle; after it the menu skips its
    // next coin fly-in, and the league tutorial ends.
    window.TapFinger();
    RunFrames(1);
    EXPECT_EQ(Take(),
              (Trace{"tap finger", "step second_battle", "progress upgradeStrength Complete",
                     "start game", "tutorial hide", "tutorial closed"}));
    run->BeginSecondBattle();
    RunFrames(1);
    EXPECT_FALSE(menu.IsTutorialCompleted());
    run->battle->EndBattle(BattleResult::Victory, BattleEndReason::Victory);
    EXPECT_TRUE(menu.IsTutorialCompleted());
    RunFrames(1);
    EXPECT_EQ(Active(), nullptr);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(GameTutorials, ARestartBetweenTheTutorialsGoesToTheMenuAndItsFinger) {
    Start();
    RunFrames(2);
    run->MakeBattleReady();
    RunFrames(1);
    run->battle->EndBattle(BattleResult::Victory, BattleEndReason::Victory);
    RunFrames(1);
    ASSERT_TRUE(Completed(kFight));

    // Quit before the menu showed: the next start begins no battle.
    Start();
    RunFrames(2);
    Take();
    EXPECT_FALSE(run->battle->IsBattle());
    EXPECT_EQ(Active(), nullptr);
    ShowMainMenu();
    EXPECT_EQ(Active(), run->league.get());
    EXPECT_EQ(Take(), (Trace{"-- main menu shows", "currency buttons off",
                             "finger \"Open the league\" at (1e+06,1e+06,1e+06)"}));
}

TEST_F(GameTutorials, ATutorialBattleWhoseArenaFailsStopsTheTutorialAndShowsTheMenuAgain) {
    // The arena's load fails once the battle is under way: the countdown
    // goes and the menu comes back; the tutorial is not completed.
    Start();
    RunFrames(2);
    ASSERT_EQ(Active(), run->fight.get());
    Take();
    run->battle->AbandonBattlePreparation("Battle set-up failed");
    EXPECT_EQ(Take(), (Trace{"hide StartBattleTimer at once", "show MainMenu", "show FighterPreview"}));
    EXPECT_EQ(Active(), nullptr);
    EXPECT_FALSE(Completed(kFight));
    EXPECT_EQ(run->battle->BattleContext(), nullptr);

    // It fails at once, while the battle is prepared: the menu was never hidden.
    Start();
    run->battle->OnBattlePrepare().Subscribe(
        [this](IBattleContext&) { run->battle->AbandonBattlePreparation("Battle set-up failed"); });
    RunFrames(2);
    EXPECT_EQ(Take(), Trace{"battle prepare TutorialRoom"});
    EXPECT_EQ(Active(), nullptr);
    EXPECT_FALSE(run->battle->IsBattlePreparation());
}

TEST_F(GameTutorials, CompletedTutorialsBeginNothingOnTheNextStart) {
    // The power upgrade tap counts the league tutorial as completed, even
    // if the app is closed before its last stage.
    engine::PlayerPrefs::SetInt(std::string(TutorialBehavior::PREFS_KEY) + kFight, 1);
    engine::PlayerPrefs::SetInt(std::string(TutorialBehavior::PREFS_KEY) + kLeague, 1);
    Start();
    RunFrames(3);
    ShowMainMenu();
    RunFrames(60);
    EXPECT_EQ(Take(), (Trace{"-- main menu shows"}));
    EXPECT_EQ(Active(), nullptr);
    EXPECT_FALSE(run->battle->IsBattle());
}

TEST_F(GameTutorials, AMenuShownDuringTheTutorialBattleRefusesTheLeagueTutorialForThatRun) {
    Start();
    RunFrames(2);
    ASSERT_EQ(Active(), run->fight.get());
    ShowMainMenu();
    EXPECT_EQ(Active(), run->fight.get());
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Tutorial with id \"StandartFightTutorial\" already "
                                        "launched."}));
    // Not tried again in this run, even with the fight tutorial ended.
    run->MakeBattleReady();
    RunFrames(1);
    run->battle->EndBattle(BattleResult::Victory, BattleEndReason::Victory);
    RunFrames(1);
    ShowMainMenu();
    EXPECT_EQ(Active(), nullptr);
}

TEST_F(GameTutorials, WithoutATutorialBattleTheFightTutorialStaysIdleAndTheMenuGetsTheLeagueOne) {
    Start(false);
    RunFrames(2);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "BattleContextCreatorController is not constructed yet",
                  "Tutorial StandartFightTutorial: no tutorial battle context; the tutorial does "
                  "not begin"}));
    EXPECT_EQ(Active(), nullptr);
    EXPECT_TRUE(Take().empty()) << "the menu is not hidden";
    ShowMainMenu();
    EXPECT_EQ(Active(), run->league.get());
}

TEST_F(GameTutorials, AQuickTapOnTheLeagueButtonLeavesTheNextFingerWhereItIs) {
    engine::PlayerPrefs::SetInt(std::string(TutorialBehavior::PREFS_KEY) + kFight, 1);
    Start();
    RunFrames(2);
    ShowMainMenu();
    run->canvas.tutorial->TapFinger();
    RunFrames(1);
    run->canvas.league->Show(true);
    Take();
    RunFrames(60);
    EXPECT_EQ(Take(), Trace{}) << "the first finger's move onto the league button is dropped";
}

/// A finger stage that opens its popup at once, during a battle.
class BattleHintStage final : public FingerTutorialStage {
public:
    void Initialize(TutorialBehavior& behavior) override {
        FingerTutorialStage::Initialize(behavior);
        isPercentPosition = true;
        positionPercentX = 25;
        positionPercentY = 75;
        OpenFingerPopupWindow(true, [this] { trace->push_back("added action"); });
    }
    bool IsGameContinue() const override { return true; }
    Trace* trace = nullptr;
};

TEST_F(GameTutorials, PopupsPauseTheBattleWhichContinuesOnceTheWindowHasClosed) {
    engine::PlayerPrefs::SetInt(std::string(TutorialBehavior::PREFS_KEY) + kFight, 1);
    Start();
    RunFrames(2);
    // A fight tutorial of a finger hint and the stage that closes the window.
    auto hint = AppRun::Asset<BattleHintStage>();
    hint->trace = &trace;
    hint->GameTutorialStage::Construct(run->canvas.service, *run->battle, run->analytics);
    auto close = run->Stage<FightTutorialStage2>(*run->fight, "fight2");
    run->fight->stages = {{"hint", hint}, {"fight2", close}};
    run->fight->ReloadSequencer();
    run->battle->BeginBattle(run->creator->GenerateTutorialBattleContext());
    run->MakeBattleReady();
    Take();

    // The finger pauses the battle; its tap runs the added action, wakes the
    // stage and closes the window, and only then the battle continues.
    run->fight->Begin();
    EXPECT_EQ(Take(), (Trace{"pause Tutorial", "finger \"\" at (25,75,0) %"}));
    run->canvas.tutorial->TapFinger();
    EXPECT_EQ(Take(), (Trace{"tap finger", "added action", "tutorial hide", "tutorial closed",
                             "continue"}));

    // The video stage closes a window left open after the close delay.
    run->canvas.tutorial->OpenVideoPopupWindow(true, "left open", "", {});
    Take();
    RunFrames(1);
    EXPECT_EQ(Take(), (Trace{"tutorial hide later"}));
    EXPECT_EQ(Active(), nullptr) << "stage 2 ends on its first poll";
    RunFrames(47);  // the delay counts from the frame the hide began in
    EXPECT_EQ(Take(), Trace{});
    RunFrames(2);
    EXPECT_EQ(Take(), (Trace{"tutorial closed", "continue"}));
}

}  // namespace
}  // namespace Brawnex::Tutorial::test
