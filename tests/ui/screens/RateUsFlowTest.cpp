// The rate-us flow: the controller's two requests decided at battle ends
// (with in-memory statistics, balances, league table and save), the rating
// sent to the store page only when good, and the popup on the main menu's
// template with its stars and button rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/di/SceneContext.h"
#include "engine/json/RegisterRecord.h"
#include "engine/platform/UrlOpener.h"
#include "services/save/SaveKeys.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/support/services/FakeStatisticsService.h"
#include "tests/ui/screens/MainMenuTestSupport.h"
#include "ui/screens/main_menu/MainMenuPopupsWindowElement.h"
#include "ui/screens/main_menu/MainMenuRateUsElementController.h"
#include "ui/screens/main_menu/MainMenuRateUsPopupController.h"

namespace Brawnex::UI::test {
namespace {

using Currency::CurrencyType;
using League::LeagueType;

// The threshold itself counts as reached: the cases with exactly 100 cups and with 105 both raise
// the Steel request.
constexpr int kSteelCups = 100;
// Built during static initialisation, before any fixture exists, so the identifier must be
// readable without a running engine.
const std::string kStorePage = "market://details?id=" + engine::Application::identifier();

// Drives the controller alone, with no scene: the services are handed to Construct directly and a
// battle's end is raised by hand.
class RateUsControllerTest : public engine::test::EngineFixture {
protected:
    RateUsControllerTest() {
        // The record type is registered before the first Make, since the controller loads and
        // saves it through the preference manager.
        engine::RegisterRecord<RateUsSaveData>(Services::SaveKeys::RateUsSaveData);
        league->leagueDatas.emplace_back(LeagueType::Type::Wooden,
                                         League::LeagueProgressInstaller::LeagueData{});
        League::LeagueProgressInstaller::LeagueData steel;
        // Only Steel gets a limit here; Wooden keeps the defaults of its data.
        steel.leagueScoreMaxValue = kSteelCups;
        league->leagueDatas.emplace_back(LeagueType::Type::Steel, steel);
        league->maximumPossibleLeague = LeagueType::Type::Steel;
        // Comes last because Construct receives the league table filled above.
        Make();
    }
    // Also plays an app restart: the old controller is destroyed before the new one is wired up,
    // while the services and the saved record live on.
    void Make() {
        controller = std::make_unique<MainMenuRateUsElementController>();
        controller->Construct(engine::Optional<IBattleService>(battle),
                              engine::Optional<Currency::ICurrencyService>(currency),
                              engine::Optional<MainMenuRateUsElementController::LeagueProgress>(league),
                              engine::Optional<Services::IPreferenceManager>(prefs),
                              engine::Optional<MainMenuRateUsElementController::StatisticsService>(
                                  statistics));
    }
    /// A battle of `mode` ends with `fights` wins and losses counted and
    /// `cups` in the balance.
    void EndBattle(GameMode mode, int fights, float cups) {
        // Split so that the sum is exact for odd numbers too: 5 fights become 2 wins and 3 losses.
        statistics->data.totalWins = fights / 2;
        statistics->data.totalLoses = fights - fights / 2;
        currency->balances[CurrencyType::Cups] = cups;
        BattleContext context;
        context.SetGameMode(mode);
        // Raised last, because the controller decides inside this call from the statistics and the
        // balance set above. The result is a victory in every case, so the fight count and cups
        // decide, not the outcome.
        battle->OnBattleEnd().Invoke(context, BattleResult::Victory, BattleEndReason::Victory);
    }
    // The count runs on through the test, so callers compare it with a value taken beforehand.
    int Saves() { return prefs->SaveCount(Services::SaveKeys::RateUsSaveData); }
    // Collects over the whole test as well; the expected lists therefore hold all openings so far.
    const std::vector<std::string>& Opened() {
        return engine().Service<engine::UrlOpener>().requests();
    }

    std::shared_ptr<Characters::test::NullBattleService> battle =
        std::make_shared<Characters::test::NullBattleService>();
    std::shared_ptr<MemoryCurrencyService> currency = std::make_shared<MemoryCurrencyService>();
    std::shared_ptr<MainMenuRateUsElementController::LeagueProgress> league =
        std::make_shared<MainMenuRateUsElementController::LeagueProgress>();
    std::shared_ptr<Tests::FakePreferenceManager> prefs =
        std::make_shared<Tests::FakePreferenceManager>();
    std::shared_ptr<Tests::FakeStatisticsService> statistics =
        std::make_shared<Tests::FakeStatisticsService>();
    // Declared last and so destroyed first, while the services it was constructed with are still
    // held by the fixture.
    std::unique_ptr<MainMenuRateUsElementController> controller;
};

TEST_F(RateUsControllerTest, EachRequestIsDecidedOnceAtABattleEnd) {
    struct Case {
        const char* what;
        GameMode mode;
        int fights;
        float cups;
        // The first flag is the request pending in memory, the other two are the marks kept in the
        // saved record, which tell which of the two occasions has been used up.
        bool request, afterTutorial, steel;
    };
    // Both requests need two fights: one fight raises nothing, not even with 100 cups. The
    // tutorial match never raises the first one, though 5 fights are counted, but it does not hold
    // back the Steel one. With 3 fights and 105 cups a single battle uses up both.
    for (const Case& c : {
             Case{"one fight", GameMode::DeathMatch, 1, 0, false, false, false},
             Case{"two fights", GameMode::DeathMatch, 2, 0, true, true, false},
             Case{"the tutorial match", GameMode::TutorialMatch, 5, 0, false, false, false},
             Case{"the tutorial match in Steel", GameMode::TutorialMatch, 2, kSteelCups, true,
                  false, true},
             Case{"both in one battle", GameMode::DeathMatch, 3, kSteelCups + 5, true, true, true},
             Case{"Steel with one fight", GameMode::DeathMatch, 1, kSteelCups, false, false, false},
         }) {
        // Without an empty record the marks of an earlier row would suppress the request in the
        // next one.
        prefs->records.clear();
        Make();
        // Taken after Make, so that just the battle's own save is counted.
        const int saves = Saves();
        EndBattle(c.mode, c.fights, c.cups);
        EXPECT_EQ(controller->ShouldShowRateUs(), c.request) << c.what;
        EXPECT_EQ(controller->SaveData().WasShownOnFirstFightsAfterTurorial, c.afterTutorial)
            << c.what;
        EXPECT_EQ(controller->SaveData().WasShownOnFirstFightsIntoSteelLeague, c.steel) << c.what;
        EXPECT_EQ(Saves(), saves + 1) << c.what << ": saved after every battle";
    }

    // Made once: a request the app closed on is not repeated, the Steel one
    // still comes when the league is reached.
    prefs->records.clear();
    Make();
    EndBattle(GameMode::DeathMatch, 2, 0);
    Make();  // the next run reads the record back
    EXPECT_TRUE(controller->SaveData().WasShownOnFirstFightsAfterTurorial);
    // Four fights would be enough, but the mark read back from the record says this request has
    // been made.
    EndBattle(GameMode::DeathMatch, 4, 0);
    EXPECT_FALSE(controller->ShouldShowRateUs());
    EndBattle(GameMode::DeathMatch, 5, kSteelCups);
    EXPECT_TRUE(controller->ShouldShowRateUs());
    controller->SetRateUsIsShown();
    // Both marks are set by now, so further fights with the same cups raise nothing more.
    EndBattle(GameMode::DeathMatch, 6, kSteelCups);
    EXPECT_FALSE(controller->ShouldShowRateUs());
}

// Ratings up to 3 only end the request, 4 and 5 also open the page. The two loops share one
// controller, so the checks between them see the state the low ratings leave behind.
TEST_F(RateUsControllerTest, OnlyAGoodRatingOpensTheStorePage) {
    for (int rating : {0, 1, 2, 3}) {
        controller->SetShouldShowRateUs(true);
        controller->SetRating(rating);
        EXPECT_FALSE(controller->TrySendRating()) << rating;
        // The pending request is dropped even though nothing was sent; a low rating does not bring
        // the popup back at the next show.
        EXPECT_FALSE(controller->ShouldShowRateUs());
    }
    EXPECT_TRUE(Opened().empty());
    // Low ratings leave the Steel mark unset, so that request can still come later.
    EXPECT_FALSE(controller->SaveData().WasShownOnFirstFightsIntoSteelLeague);

    for (int rating : {4, 5}) {
        const int saves = Saves();
        controller->SetRating(rating);
        EXPECT_TRUE(controller->TrySendRating()) << rating;
        // Each good rating writes the record once, the second one too, although the mark is
        // already set.
        EXPECT_EQ(Saves(), saves + 1);
    }
    EXPECT_EQ(Opened(), (std::vector<std::string>{kStorePage, kStorePage}));
    EXPECT_TRUE(controller->SaveData().WasShownOnFirstFightsIntoSteelLeague)
        << "a good rating retires the Steel-league request";
    // No browser in a test: the opener only records.
    EXPECT_FALSE(engine().Service<engine::UrlOpener>().hasBackend());
}

// Works on the composed scene, so popup and controller are the ones the menu itself uses and a
// request set on one shows up in the other.
class RateUsPopupTest : public MainMenuFixture {
protected:
    void SetUp() override {
        Compose();
        // A borrowed pointer: it is usable only as long as the scene's container keeps the
        // controller.
        rateUs = engine::Object::FindObjectOfType<engine::SceneContext>()
                     ->Container()
                     ->Resolve<MainMenuRateUsElementController>()
                     .get();
        ASSERT_NE(rateUs, nullptr);
        popup = dynamic_cast<MainMenuRateUsPopupController*>(
            Part<MainMenuPopupsWindowElement>()->mainMenuRateUsPopup.get());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers unchecked.
        ASSERT_NE(popup, nullptr);
    }
    // One character per star in the map's order, '*' for a filled one. A star without a graphic
    // reads as '.', and the cast relies on the graphic being an Image. A rating of 2 gives
    // "**...".
    std::string Stars() {
        std::string out;
        for (const auto& star : popup->stars)
            out += star.Value->targetGraphic() &&
                           static_cast<engine::Image*>(star.Value->targetGraphic())->spriteName() ==
                               "UI/Star"
                       ? '*'
                       : '.';
        return out;
    }
    void Tap(engine::Button* button) { button->onClick.Invoke(); }
    const std::vector<std::string>& Opened() {
        return engine().Service<engine::UrlOpener>().requests();
    }

    MainMenuRateUsElementController* rateUs = nullptr;
    MainMenuRateUsPopupController* popup = nullptr;
};

TEST_F(RateUsPopupTest, APendingRequestOpensWithTheMenuAndAGoodRatingGoesToTheStore) {
    rateUs->SetShouldShowRateUs(true);
    canvas->ShowWindow<MainMenuCanvasWindow>(true);
    RunFrames(30);
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(rateUs->ShouldShowRateUs()) << "shown";
    EXPECT_EQ(Stars(), ".....");
    EXPECT_TRUE(popup->onlyDeclineButton->activeSelf());
    EXPECT_FALSE(popup->declineAndAcceptButtons->activeSelf());

    // The stars are keyed from 1, so key 4 fills four of them.
    Tap(popup->stars[4].value().get());
    EXPECT_EQ(Stars(), "****.");
    // A later tap replaces the rating and does not add to it, so it can also go down.
    Tap(popup->stars[2].value().get());
    EXPECT_EQ(Stars(), "**...");
    EXPECT_EQ(rateUs->Rating(), 2);
    // The first star tapped swaps the lone decline button for the row that also has accept.
    EXPECT_FALSE(popup->onlyDeclineButton->activeSelf());
    EXPECT_TRUE(popup->declineAndAcceptButtons->activeSelf());

    Tap(popup->stars[5].value().get());
    Tap(popup->goToShopButton.get());
    // No frame runs in between: the popup must close within the press itself.
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(Opened(), (std::vector<std::string>{kStorePage}));
}

TEST_F(RateUsPopupTest, AfterABattleThePopupOpensOnceTheGainsHavePlayed) {
    EndBattle();
    // Set after the battle's end, which makes the request pending whatever the controller decided
    // at that end.
    rateUs->SetShouldShowRateUs(true);
    canvas->ShowWindow<MainMenuCanvasWindow>(true);
    RunFrames(30);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(rateUs->ShouldShowRateUs());
}

TEST_F(RateUsPopupTest, ALowRatingOrDeclineOnlyCloses) {
    canvas->ShowWindow<MainMenuCanvasWindow>(true);
    RunFrames(5);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "nothing pending";
    // With 3 stars both exits must end alike: accepting sends nothing because 3 is below the limit
    // of 4, declining never tries.
    for (bool accept : {true, false}) {
        // Opened through the menu's element directly, since no request is pending in this test.
        Part<MainMenuPopupsWindowElement>()->OpenRateUsPopup();
        RunFrames(30);
        ASSERT_TRUE(popup->gameObject()->activeSelf());
        Tap(popup->stars[3].value().get());
        Tap(accept ? popup->goToShopButton.get() : popup->declineButtons[1].get());
        EXPECT_FALSE(popup->gameObject()->activeSelf());
    }
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Brawnex::UI::test
