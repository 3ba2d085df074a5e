// The result windows from the game's templates: which one a battle's end
// opens, the x1 button's delay, and the price of the multiplied reward.

#include <gtest/gtest.h>

#include "tests/support/ads/RecordingAdsService.h"
#include "tests/ui/screens/MainMenuTestSupport.h"
#include "ui/screens/results/CompleteBattleCanvasElement.h"
#include "ui/screens/results/IntermediateCompleteBattleCanvasElement.h"
#include "ui/screens/results/RewardMultipleButtonVisual.h"
#include "engine/core/Time.h"
#include "ui/framework/windows/GameCanvasWindow.h"
#include "ui/screens/windows/WaitingForPlayersCanvasWindow.h"
#include "ui/screens/windows/DefeatCanvasWindow.h"
#include "ui/screens/windows/IntermediateCanvasWindow.h"
#include "ui/screens/windows/VictoryCanvasWindow.h"

namespace Brawnex::UI::test {
namespace {

using Currency::CurrencyType;
using Services::Ads::AdType;

using Statistics = Brawnex::StatisticsData;

// Reads and writes the whole record by value, so whoever counts a battle has to read, change and
// write back. The tests look at `data` directly.
class MemoryStatistics final : public IStatisticsService<Statistics> {
public:
    Statistics StatisticsData() const override { return data; }
    void SetStatisticsData(const Statistics& value) override { data = value; }
    Statistics data;
};

// Shared pointers, so the container can bind the same objects that the test goes on to inspect and
// change.
struct ResultServices {
    std::shared_ptr<Tests::RecordingAdsService> ads =
        std::make_shared<Tests::RecordingAdsService>();
    std::shared_ptr<MemoryStatistics> statistics = std::make_shared<MemoryStatistics>();
};

// The way from the test to the installer: the engine creates the installer as a component, with no
// constructor arguments to pass the services through. It returns a reference so that the fixture
// can set and clear the pointer.
ResultServices*& CurrentResultServices() {
    static ResultServices* services = nullptr;
    return services;
}

class ResultServicesInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override {
        // Dereferenced unchecked; a scene with this installer may be composed only while a fixture
        // is alive.
        ResultServices& s = *CurrentResultServices();
        Container().Bind<Services::Ads::IAdsService>().FromInstance(s.ads).AsSingle();
        Container().Bind<IStatisticsService<Statistics>>().FromInstance(s.statistics).AsSingle();
    }
};

class ResultWindowsTest : public MainMenuFixture {
protected:
    // Both steps must come before Compose: AddComponent needs the registered type, and the
    // installer needs the pointer when its bindings are made.
    ResultWindowsTest() {
        engine::RegisterComponent<ResultServicesInstaller, engine::MonoBehaviour>(
            "Tests.UI.ResultServicesInstaller");
        CurrentResultServices() = &results;
    }
    // The services are a member of this fixture, so the pointer would dangle once it is gone.
    ~ResultWindowsTest() override { CurrentResultServices() = nullptr; }

    // Adds the ads and statistics bindings to those the menu fixture brings along.
    void AddInstallers(engine::GameObject& go,
                       std::vector<engine::Ref<engine::MonoInstaller>>& installers) override {
        installers.push_back(go.AddComponent<ResultServicesInstaller>());
    }

    /// A battle's end with `stages` stages, this one the `stage`-th.
    void End(BattleResult result, int stages, GameMode mode, int stage = 1) {
        context.SetStagesCount(stages);
        // The remaining count includes the stage just played: stage 1 of 3 gives 3, stage 3 of 3
        // gives 1, and so does a single-stage battle.
        context.SetStagesCountRemaining(stages - stage + 1);
        context.SetGameMode(mode);
        services.battle->OnBattleEnd().Invoke(context, result, BattleEndReason::None);
    }
    // Being active is not enough here: the window must also be the one the canvas holds as its
    // active window.
    bool Shown(CanvasWindow* w) { return w && canvas->ActiveWindow() == w && w->IsActive(); }
    // Fetches the reward part by its base type; the intermediate window's version has to be cast
    // by the caller. The window is not checked for null.
    template <class W>
    CompleteBattleCanvasElement* PartOf() {
        return canvas->GetWindow<W>()->template GetCanvasWindowElement<CompleteBattleCanvasElement>();
    }

    ResultServices results;
    BattleContext context;
};

TEST_F(ResultWindowsTest, ABattlesEndOpensTheWindowOfItsResultStagesAndMode) {
    // The first three follow the order of the `windows` array below, so the value doubles as an
    // index. None is 3, which matches no window, so all three are expected closed.
    enum class Opens { Victory, Defeat, Intermediate, None };
    struct Case {
        BattleResult result;
        int stages;
        GameMode mode;
        Opens opens;
    };
    // With more than one stage the result and the mode do not matter: even a tutorial match opens
    // the intermediate window. With a single stage the tutorial match opens nothing, while the
    // tutorial deathmatch opens the usual window.
    const Case cases[] = {
        {BattleResult::Victory, 1, GameMode::DeathMatch, Opens::Victory},
        {BattleResult::Defeat, 1, GameMode::DeathMatch, Opens::Defeat},
        {BattleResult::Victory, 1, GameMode::TutorialDeathMatch, Opens::Victory},
        {BattleResult::Victory, 1, GameMode::TutorialMatch, Opens::None},
        {BattleResult::Defeat, 1, GameMode::TutorialMatch, Opens::None},
        {BattleResult::Victory, 3, GameMode::DeathMatch, Opens::Intermediate},
        {BattleResult::Defeat, 2, GameMode::DeathMatch, Opens::Intermediate},
        {BattleResult::Defeat, 2, GameMode::TutorialMatch, Opens::Intermediate},
    };
    Compose();
    CanvasWindow* windows[] = {canvas->GetWindow<VictoryCanvasWindow>(),
                               canvas->GetWindow<DefeatCanvasWindow>(),
                               canvas->GetWindow<IntermediateCanvasWindow>()};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.result)) + " " + std::to_string(c.stages) +
                     " " + std::string(engine::EnumName(c.mode)));
        canvas->ShowWindow<GameCanvasWindow>(true);
        // Reset for each row, so the counts below can be compared as absolute numbers.
        results.statistics->data = {};
        End(c.result, c.stages, c.mode);
        // The two waits lie on either side of the delay: 0.9 s is just short of it, 1.4 s in total
        // is past it.
        Seconds(0.9f);
        for (CanvasWindow* w : windows) EXPECT_FALSE(Shown(w)) << "not before its 1 s delay";
        Seconds(0.5f);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(windows[i]), static_cast<int>(c.opens) == i);
        // Every stage of a multi-stage battle counts as a win.
        const bool lost = c.opens == Opens::Defeat;
        if (c.opens != Opens::None) {
            // A single-stage defeat must give {0, 1, 0, 1}; a defeat in a battle of two stages
            // opens the intermediate window and gives {1, 0, 1, 0}.
            EXPECT_EQ(results.statistics->data,
                      (Statistics{lost ? 0 : 1, lost ? 1 : 0, lost ? 0 : 1, lost ? 1 : 0}));
        }
        // All windows are hidden, opened or not, so that none carries over into the next row.
        for (CanvasWindow* w : windows) canvas->HideWindow(*w, true);
    }
}

TEST_F(ResultWindowsTest, TheX1ButtonAppearsFourRealSecondsIntoTheShow) {
    Compose();
    canvas->ShowWindow<GameCanvasWindow>(true);
    End(BattleResult::Victory, 1, GameMode::DeathMatch);
    Seconds(1.0f);
    CompleteBattleCanvasElement* part = PartOf<VictoryCanvasWindow>();
    engine::GameObject* x1 = part->getRewardButton->gameObject();
    // Stays negative until the show is seen. The loop steps frame by frame from 1 s, because the
    // four seconds are counted from the show and not from the battle's end.
    float shown = -1;  // s since the end when the show began
    for (float t = 1.0f; t < 2.0f && shown < 0; t += kFrame) {
        RunFrames(1);
        if (part->IsRewardButtonPending()) shown = t;
    }
    // Stops the test here if the window never began to show, as the waits below would then measure
    // nothing.
    ASSERT_GE(shown, 0.0f) << "the window began to show";
    EXPECT_FALSE(x1->activeSelf());
    EXPECT_EQ(part->getMultipleRewardText->text(), "3x");
    engine::Time::SetTimeScale(0.2f);  // slow motion does not stretch the delay
    // At a scale of 0.2 these 3.9 s are only 0.78 s of game time. With the next 0.2 s it is 4.1 s
    // real but 0.82 s scaled, so a delay on scaled time would leave the button hidden.
    Seconds(3.9f);
    EXPECT_FALSE(x1->activeSelf());
    EXPECT_TRUE(part->getMultipleRewardButton->interactable()) << "on once the window has shown";
    Seconds(0.2f);
    EXPECT_TRUE(x1->activeSelf());
    // The scale is global, not part of the scene, so it is put back for the code that runs
    // afterwards.
    engine::Time::SetTimeScale(1.0f);
}

// The multiplied reward: one ticket when there is one, else a rewarded ad
// that pays only when watched; the x1 reward tries an interstitial first.
TEST_F(ResultWindowsTest, TheMultipliedRewardCostsATicketOrAWatchedAd) {
    struct Case {
        float tickets;
        bool watched;
        float ticketsAfter;
        int rewardedAds;
        bool returned;
    };
    const Case cases[] = {
        {1, true, 0, 0, true},   // the ticket, no ad
        {2, false, 1, 0, true},  // exactly one ticket
        {0, true, 0, 1, true},   // the ad, watched
        {0, false, 0, 1, false}, // the ad, not watched: the window stays, buttons on
    };
    Compose();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + (c.watched ? " watched" : " declined"));
        // Emptied per row, which lets the ad counts below be exact.
        results.ads->requests.clear();
        // Set before the battle ends, so the balance is in place when the window opens and its
        // button picks a look.
        services.currency->balances[CurrencyType::Tickets] = c.tickets;
        canvas->ShowWindow<GameCanvasWindow>(true);
        End(BattleResult::Victory, 1, GameMode::DeathMatch);
        Seconds(1.5f);
        CompleteBattleCanvasElement* part = PartOf<VictoryCanvasWindow>();
        auto* look = part->getMultipleRewardButton->GetComponent<RewardMultipleButtonVisual>();
        ASSERT_NE(look, nullptr);
        // The button shows the ad look exactly when there is no ticket, so the player sees the
        // price before pressing.
        EXPECT_EQ(look->IsAdsLook(), c.tickets == 0);
        part->getMultipleRewardButton->onClick.Invoke();
        // Given in the ticket rows too, where no ad is asked for: the row with 2 tickets answers
        // "not watched" and must still pay out.
        results.ads->Answer(c.watched);
        EXPECT_FLOAT_EQ(services.currency->GetCurrencyValue(CurrencyType::Tickets), c.ticketsAfter);
        EXPECT_EQ(results.ads->CountOf(AdType::Rewarded), c.rewardedAds);
        // After an unwatched ad the button must work again, otherwise it could not be tried a
        // second time.
        EXPECT_EQ(part->getMultipleRewardButton->interactable(), !c.returned);
        Seconds(3);
        EXPECT_EQ(Shown(menu), c.returned);
        if (!c.returned) {
            // The x1 reward then takes the player back, after an interstitial.
            results.statistics->data.totalWins = 1;
            // The x1 button comes four seconds after the show, about 5 s after the battle's end.
            // The 1.5 s and 3 s waited so far make 4.5 s; these two bring it to 6.5 s.
            Seconds(2);
            part->getRewardButton->onClick.Invoke();
            EXPECT_EQ(results.ads->CountOf(AdType::Interstitial), 1);
            // Unlike the rewarded ad, an interstitial that was not watched through does not hold
            // back the reward or the return.
            results.ads->Answer(false);
            Seconds(3);
            EXPECT_TRUE(Shown(menu));
        }
        // The next row has to find the menu closed, or its check for the return would pass from
        // this one.
        canvas->HideWindow<MainMenuCanvasWindow>(true);
    }
}

// Between stages the next-stage control goes on to match search while a
// stage follows; after the last one it plays the final place panel.
TEST_F(ResultWindowsTest, TheNextStageControlLeadsToMatchSearchUntilTheLastStage) {
    Compose();
    auto* window = canvas->GetWindow<IntermediateCanvasWindow>();
    auto* part = dynamic_cast<IntermediateCompleteBattleCanvasElement*>(
        PartOf<IntermediateCanvasWindow>());
    ASSERT_NE(part, nullptr);
    // The same window serves all three stages, so it also has to come up properly after having
    // been used and hidden.
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        canvas->ShowWindow<GameCanvasWindow>(true);
        End(BattleResult::Victory, 3, GameMode::DeathMatch, stage);
        Seconds(1.5f);
        ASSERT_TRUE(Shown(window));
        // True while another stage follows: for stages 1 and 2 of 3, with 3 and 2 remaining, and
        // false for the last, with 1.
        EXPECT_EQ(part->IsEnoughOfRounds(), stage < 3);
        part->nextRoundButton->onClick.Invoke();
        Seconds(3);
        EXPECT_EQ(Shown(canvas->GetWindow<WaitingForPlayersCanvasWindow>()), stage < 3);
        if (stage == 3) {
            EXPECT_TRUE(Shown(window));
            const engine::AnimatorStateInfo state =
                window->animator->GetCurrentAnimatorStateInfo(0);
            // Either state is accepted, as the panel may still be coming in or already be at rest
            // after the three seconds.
            EXPECT_TRUE(state.IsName("PlacePanelIdle") || state.IsName("ShowPlacePanel"));
        }
        // Called after the last stage too, when match search was never opened.
        canvas->HideWindow<WaitingForPlayersCanvasWindow>(true);
        canvas->HideWindow(*window, true);
    }
}

}  // namespace
}  // namespace Brawnex::UI::test
