// The countdown window as shipped, over the battle HUD: while it counts the
// battle is paused and the HUD hidden, its animation plays the timer sounds,
// and when it has hidden itself the battle goes on under the HUD.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "services/battle/BattleService.h"
#include "tests/ui/framework/FrameworkTestSupport.h"
#include "ui/framework/windows/GameCanvasWindow.h"
#include "ui/framework/windows/StartBattleTimerCanvasWindow.h"

namespace Brawnex::UI::test {
namespace {

using Audio::SoundType;

// Records pauses, continues and timer sounds in the one shared journal, so a test can compare
// their order across the battle service and the sound manager as a single list.
class StartBattleTimerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        settings->canvasWindows = {Template("UI/StartBattleTimerCanvasWindow"),
                                   Template("UI/GameCanvasWindow")};
        settings->transitionWindow = MakeTransitionTemplate();
        // Subscribed before Compose makes the windows; otherwise a pause raised while they are
        // being made would go unrecorded and the empty-journal check in the first test would prove
        // nothing.
        battle->OnBattlePause().Subscribe([](BattlePauseReason reason) {
            Journal().push_back("pause " + std::string(engine::EnumName(reason)));
        });
        battle->OnBattleContinue().Subscribe([](BattlePauseReason reason) {
            Journal().push_back("continue " + std::string(engine::EnumName(reason)));
        });
        Compose();
        countdown = &Window<StartBattleTimerCanvasWindow>();
        hud = &Window<GameCanvasWindow>();
        canvas = container->Resolve<CanvasService>().get();
    }
    void InstallMore(engine::DiContainer& c) override {
        c.Bind<IBattleService>().FromInstance(battle);
        c.Bind<Audio::IUiSoundManager<SoundType>>().FromInstance(std::make_shared<JournalSounds>());
    }
    // Gives null when the prefab can't be loaded, and also when it carries no CanvasWindow.
    static CanvasWindow* Template(const std::string& name) {
        engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>(name);
        return prefab ? prefab->GetComponent<CanvasWindow>() : nullptr;
    }
    // Both flags are needed because they can differ: while the countdown runs, its object is
    // active but IsActive() is still false.
    static bool Shown(CanvasWindow* w) { return w->IsActive() && w->gameObject()->activeSelf(); }

    std::shared_ptr<BattleService> battle =
        std::make_shared<BattleService>(std::vector<std::shared_ptr<IBattleController>>{}, nullptr);
    StartBattleTimerCanvasWindow* countdown = nullptr;
    GameCanvasWindow* hud = nullptr;
    CanvasService* canvas = nullptr;
};

TEST_F(StartBattleTimerTest, TheCountdownPausesTheBattleCountsWithSoundsAndThenContinuesIt) {
    // Making the windows (each hidden once) touches the battle not at all.
    EXPECT_TRUE(Journal().empty());
    hud->Show(true);

    canvas->ShowWindow<StartBattleTimerCanvasWindow>(false);
    EXPECT_TRUE(battle->IsBattlePaused());
    EXPECT_EQ(battle->BattlePauseReason(), BattlePauseReason::LoadingFighters);
    EXPECT_FALSE(hud->gameObject()->activeSelf());
    EXPECT_TRUE(countdown->gameObject()->activeSelf());

    // A frame is 0.02 s, so 100 frames make 2 s and the next 100 bring the total to 4 s, by which
    // time the countdown must have ended.
    RunFrames(100);  // two seconds in: still counting
    EXPECT_TRUE(battle->IsBattlePaused());
    EXPECT_FALSE(countdown->IsActive());
    RunFrames(100);
    EXPECT_FALSE(battle->IsBattlePaused());
    EXPECT_TRUE(Shown(hud));
    EXPECT_FALSE(countdown->gameObject()->activeSelf());
    // The service goes on naming the countdown as its active window after it has hidden itself and
    // the HUD is back, so ActiveWindow() doesn't tell which window is visible.
    EXPECT_EQ(canvas->ActiveWindow(), countdown);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "pause LoadingFighters", "TimerStepSound", "TimerStepSound",
                             "TimerStepSound", "TimerCompleteSound", "continue LoadingFighters"}));
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(StartBattleTimerTest, ShownImmediatelyItPausesHidesAndContinuesWithinTheCall) {
    // No frame runs in this test, so the pause and the continue both happen inside this call, and
    // the journal holds no timer sound.
    canvas->ShowWindow<StartBattleTimerCanvasWindow>(true);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"pause LoadingFighters", "continue LoadingFighters"}));
    EXPECT_FALSE(battle->IsBattlePaused());
    EXPECT_FALSE(countdown->gameObject()->activeSelf());
    // Nothing here showed the HUD beforehand, so ending the countdown shows it rather than merely
    // restoring an earlier state.
    EXPECT_TRUE(Shown(hud));
    EXPECT_EQ(canvas->ActiveWindow(), countdown);
}

TEST_F(StartBattleTimerTest, ItHidesAtOnceEvenWithAHideAnimation) {
    // On the common window animator, whose hide state takes 0.2 s.
    auto* window = MakeTemplate<StartBattleTimerCanvasWindow>("timer");
    window->Show(false);
    RunFrames(13);  // the 0.25 s show is over, and the window hid itself with it
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "timer hide end"), 1);

    window->Show(true);
    // Show(true) has already hidden the window again by the time it returns, so the object is
    // switched back on to give Hide something to do.
    window->gameObject()->SetActive(true);
    bool hidden = false;
    // Asks for an animated hide, which would need 10 frames for its 0.2 s. The callback must run
    // before Hide returns, since no frame follows.
    window->Hide(false, [&] { hidden = true; });
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Brawnex::UI::test
