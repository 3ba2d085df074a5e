// The league screens' parts on their own: the segmented cups bar (values by
// segment, ticks, league lines, the capped marker), the reward tiles' states,
// the small panel's claim and the big panel's self-claim, and the main
// menu's league panel (its bounds, marks, and the loss drain), and the shipped
// league window's new-league presentation.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "services/league/LeagueReward.h"
#include "services/scene/SceneUtilityTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/ui/MenuServiceFakes.h"
#include "ui/UiTypes.h"
#include "ui/screens/league/LeagueProgressBar.h"
#include "ui/screens/league/LeagueRewardPanelBigController.h"
#include "ui/screens/league/LeagueRewardPanelSmallController.h"
#include "ui/screens/main_menu/LeagueProgressPanel.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"

namespace Brawnex::UI {
namespace {

using Currency::CurrencyType;
using League::LeagueReward;
using League::LeagueType;

// Makes a stage that carries nothing but its cups threshold; a test that needs rewards fills them
// in on the returned object. It is a shared pointer because the panels' data and the season's
// stage list take stages in that form.
std::shared_ptr<LeagueReward> StageAt(int cups) {
    auto stage = std::make_shared<LeagueReward>();
    stage->SetNeededScore(cups);
    return stage;
}

// Common ground for the fixtures of bars, tiles, panels and windows below. Base constructors run
// first, so the engine and UI types are registered before a derived fixture's constructor makes
// its first component.
class LeaguePartsTest : public engine::test::EngineFixture {
protected:
    LeaguePartsTest() {
        engine::RegisterEngineTypes();
        RegisterUiTypes();
    }

    // Puts the component on a new game object of its own, so switching one part on or off leaves
    // the others alone. The caller gets a plain pointer to use and does not delete it.
    template <class T>
    static T* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    // Gives the error texts logged so far in the test. They add up, so a check that there are none
    // has to come before a step that logs one on purpose.
    std::vector<std::string> Errors() { return log().Texts(engine::LogLevel::Error); }
};

// ---- the cups bar -----------------------------------------------------------------

class LeagueProgressBarTest : public LeaguePartsTest {
protected:
    // Wires a bar by hand with just the parts these tests read. The tick and the line are
    // templates to copy from and are switched off, so they don't show as separators themselves.
    LeagueProgressBarTest() {
        bar = Make<LeagueProgressBar>("Bar");
        bar->progressBar = Make<engine::Slider>("Cups");
        bar->nextStepProgressBar = Make<engine::Slider>("Best");
        bar->markerCupsText = Make<engine::Text>("Marker");
        // Serves as the format itself here: with 50 cups the marker reads "50 cups".
        bar->markerCupsTextKey = "{0} cups";
        auto* tick = Make<LeagueSliderSeparator>("Tick");
        tick->gameObject()->SetActive(false);
        bar->separatorTemplate = tick;
        auto* line = Make<LeagueSliderSeparator>("Line");
        line->sliderImageTransform = line->gameObject()->AddComponent<engine::RectTransform>();
        line->gameObject()->SetActive(false);
        bar->separatorLeagueTemplate = line;
        // (cups, steps up, steps down): the third stage's panel claims two steps below it.
        struct Spec {
            int cups, up, down;
        };
        // Steps between two neighbours are the lower panel's steps up plus the upper panel's steps
        // down. From 20 to 50 cups that is 1 + 2 = 3, from 0 to 20 it is 1 + 0 = 1. The uneven
        // middle segment is what tells a bar that works by segment from one that is linear over
        // the whole range.
        for (Spec s : {Spec{0, 1, 0}, Spec{20, 1, 0}, Spec{50, 1, 2}, Spec{100, 1, 0}}) {
            auto* panel = Make<LeagueRewardPanelController>("Panel" + std::to_string(s.cups));
            panel->offsetStepUp = s.up;
            panel->offsetStepDown = s.down;
            // The order of the entries is the order of the stages on the bar, lowest cups first;
            // the tests also pick big panels from it by index.
            panels.emplace_back(engine::Ref<LeagueRewardPanelController>(panel), StageAt(s.cups));
        }
    }

    float Value() const { return bar->progressBar->value(); }

    LeagueProgressBar* bar = nullptr;
    std::vector<LeaguePanelsData> panels;
};

TEST_F(LeagueProgressBarTest, EachSegmentIsLinearInCupsAndMeetsTheTickAtTheStagesCups) {
    // The 200 is the height of one step and the last 100 is the cap in cups. The empty list means
    // no big panels, so no league lines are asked for.
    bar->Initialize(panels, 200, {}, 100);
    // Steps: the first stage's down steps are not counted (it is at 0 cups),
    // the last stage's up steps neither: 1 + (1 + 2) + (1 + 0) = 5.
    EXPECT_FLOAT_EQ(bar->progressBar->maxValue(), 5);
    EXPECT_FLOAT_EQ(bar->nextStepProgressBar->maxValue(), 5);
    const struct {
        float cups, tickHeight;
    } ticks[] = {{0, 0}, {20, 200}, {50, 800}, {100, 1000}};
    ASSERT_EQ(bar->SeparatorDatas().size(), 4u);
    // Height is the number of steps below the tick times 200: the tick at 50 cups has 1 + 3 = 4
    // steps under it and stands at 800, the one at 100 cups has 5 and stands at 1000.
    for (const auto& t : ticks) EXPECT_FLOAT_EQ(bar->GetSeparatorLocalHeightPosition(t.cups), t.tickHeight) << t.cups;

    const struct {
        float cups, value;
    } table[] = {
        {0, 0},     {10, 0.5f},  {20, 1},  // at a stage's cups the bar ends at its tick
        {21, 1.1f},                        // strictly above: into the next segment (3 steps / 30 cups)
        {50, 4},    {75, 4.5f},  {100, 5},
        {150, 5},  // beyond the last stage: the top of the bar
    };
    // Within a segment the value is the steps below it plus the share of its own steps: 75 cups is
    // halfway from 50 to 100, a segment of one step, so 4 + 25 / 50 = 4.5. SliderValue must agree
    // with what the slider was set to, since both describe the same place on the bar.
    for (const auto& row : table) {
        bar->SetSliderProgress(row.cups, row.cups);
        EXPECT_NEAR(Value(), row.value, 1e-4f) << row.cups << " cups";
        EXPECT_NEAR(bar->SliderValue(row.cups), row.value, 1e-4f) << row.cups << " cups";
    }
    // Has to stand before the lookup of 33 cups, which logs an error of its own.
    EXPECT_TRUE(Errors().empty());

    // No stage needs 33 cups, so there is no tick to find: the answer is 0, the same as for the
    // tick at 0 cups, and the logged error is what tells the two apart.
    EXPECT_FLOAT_EQ(bar->GetSeparatorLocalHeightPosition(33), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Not found Separator"});
}

// With the cap at 50 cups, 80 cups leave the main bar on the tick of that stage, at 4 steps. The
// second bar is not capped and goes on into the last segment: 4 + (80 - 50) / 50 = 4.6.
TEST_F(LeagueProgressBarTest, TheMarkerAndTheMainBarStopAtTheCapWhileTheSecondBarRunsOn) {
    bar->Initialize(panels, 200, {}, 50);
    bar->SetSliderProgress(80, 80);
    EXPECT_EQ(bar->markerCupsText->text(), "50 cups");
    EXPECT_FLOAT_EQ(Value(), 4);
    EXPECT_NEAR(bar->nextStepProgressBar->value(), 4.6f, 1e-4f);
}

// Lines separate leagues, so they need at least two big panels. They come about a second after
// Initialize, which is why the first bar is given 1.1 seconds before its lack of lines is taken as
// final.
TEST_F(LeagueProgressBarTest, LeagueLinesFrameTheBigPanelsASecondLater) {
    const std::vector<LeaguePanelsData> one{panels[0]};
    bar->Initialize(panels, 200, one, 100);
    Seconds(1.1f);
    EXPECT_TRUE(bar->LeagueSeparators().empty()) << "one big panel only: no line";

    // A fresh bar, so that its lines are counted from nothing. It borrows the templates and goes
    // without sliders and marker, which this test does not read.
    auto* second = Make<LeagueProgressBar>("Second");
    second->separatorTemplate = bar->separatorTemplate;
    second->separatorLeagueTemplate = bar->separatorLeagueTemplate;
    const std::vector<LeaguePanelsData> two{panels[0], panels[2]};
    second->Initialize(panels, 200, two, 100);
    Seconds(0.5f);
    EXPECT_TRUE(second->LeagueSeparators().empty()) << "not before the panels are placed";
    // Brings the time since Initialize to 1.1 seconds, just past the delay.
    Seconds(0.6f);
    // The first gets a line above it, the last one below it.
    EXPECT_EQ(second->LeagueSeparators().size(), 2u);
}

// ---- reward tiles -----------------------------------------------------------------

class LeagueTileTest : public LeaguePartsTest {
protected:
    // Makes a tile of the given kind that needs 20 cups. The three light colours are chosen so
    // that State can tell them apart, and the check starts hidden, so a visible check must come
    // from the tile's own update. The extra "template" word is required because the type of the
    // tile depends on T.
    template <class T>
    T* Tile() {
        auto* tile = Make<T>("Tile");
        tile->lightImage = tile->gameObject()->template AddComponent<engine::Image>();
        tile->availableLightColor = {0, 1, 0, 1};
        tile->unavailableLightColor = {0.5f, 0.5f, 0.5f, 1};
        tile->receivedLightColor = {0, 0, 1, 1};
        auto* check = engine::GameObject::Create("Check");
        check->SetActive(false);
        tile->checkSprite = check;
        tile->rewardCountText = Make<engine::Text>("Count");
        tile->SetRequiredScore(20);
        return tile;
    }
    // Reads the state back from the light's colour. Full blue is found just in the received colour
    // and full green just in the available one; the grey has 0.5 in all three channels and falls
    // through to unavailable.
    static std::string State(const LeagueRewardSubstrateControl& tile) {
        const engine::Color c = tile.lightImage->color();
        return c.b == 1 ? "received" : c.g == 1 ? "available" : "unavailable";
    }
};

// Received wins over the cups: the small tile shows it at 5 cups, although it needs 20. Otherwise
// 20 cups are enough and 19.5 are not, so the cups are compared as fractions and not rounded up.
// The rows run on the same two tiles, so they also cover changes of state, such as the big tile
// going from received back to unavailable with its count still reading 200.
TEST_F(LeagueTileTest, ATileShowsReceivedAvailableOrUnavailableAgainstTheCups) {
    auto* small = Tile<LeagueRewardSubstrateCurrencySmallPanelControl>();
    auto* big = Tile<LeagueRewardSubstrateCurrencyBigPanelControl>();
    small->SetReward(200);
    big->SetReward(200);
    const struct {
        LeagueRewardSubstrateControl* tile;
        float cups;
        bool received;
        const char* state;
        bool check;
    } table[] = {
        {small, 10, false, "unavailable", false}, {small, 20, false, "available", false},
        {small, 5, true, "received", true},       {big, 20, false, "available", false},
        {big, 25, true, "received", false},  // big panels show no check on currency tiles
        {big, 19.5f, false, "unavailable", false},
    };
    for (const auto& row : table) {
        row.tile->UpdateSubstrateVisual(row.cups, row.received);
        EXPECT_EQ(State(*row.tile), row.state) << row.cups << " " << row.received;
        EXPECT_EQ(row.tile->checkSprite->activeSelf(), row.check) << row.cups << " " << row.received;
        EXPECT_EQ(row.tile->rewardCountText->text(), "200");
    }

    // A roulette tile shows its check when received on either panel, and no count.
    auto* roulette = Tile<LeagueRewardSubstrateRouletteBigPanelControl>();
    // Zero cups with the received flag set: the check depends on the flag and not on the cups.
    roulette->UpdateSubstrateVisual(0, true);
    EXPECT_TRUE(roulette->checkSprite->activeSelf());
    EXPECT_FALSE(roulette->rewardCountText->gameObject()->activeSelf());
}

// The request is noted at once as the last animation. Switching the tile off and on again replaces
// it with "Idle", so a tile that comes back rests in its idle state and does not repeat the taken
// animation.
TEST_F(LeagueTileTest, AnAnimationAskedForWhileOffPlaysWhenTheTileIsEnabledTakenAsIdle) {
    auto* tile = Tile<LeagueRewardSubstrateCurrencySmallPanelControl>();
    tile->PlayTakenAnimation();
    EXPECT_EQ(tile->LastAnimation(), "Taken");
    tile->gameObject()->SetActive(false);
    tile->gameObject()->SetActive(true);
    EXPECT_EQ(tile->LastAnimation(), "Idle");
}

// ---- panels -----------------------------------------------------------------------

class LeaguePanelTest : public LeaguePartsTest {
protected:
    /// A panel of type T with a tile container that makes coins tiles.
    template <class T>
    T* Panel() {
        // The order matters: the tile container gets its coins template and is given to the panel
        // before the stage is added, because adding the stage makes a tile for its 200 coins from
        // that template. The claim action just counts, so a test can tell one claim from two.
        auto* panel = Make<T>("Panel");
        auto* tiles = panel->gameObject()->template AddComponent<LeagueRewardPanelSubstrate>();
        auto* coins = Make<LeagueRewardSubstrateCurrencySmallPanelControl>("CoinsTemplate");
        coins->gameObject()->SetActive(false);
        tiles->rewardVisualPanels.Add(League::LeagueBattlePassRewardType::Coins,
                                      engine::Ref<LeagueRewardSubstrateControl>(coins));
        panel->panelSubstrate = tiles;
        // Coins are the one reward of this stage, and therefore one tile is made.
        auto stage = StageAt(20);
        stage->coins = 200;
        panel->AddRewardsToCollection(stage);
        panel->AddAction([this] { ++claims; });
        return panel;
    }
    int claims = 0;
};

// Follows the button through its states: hidden at 19 cups, shown at 20, hidden again by the tap
// itself without waiting for a refresh, and kept hidden once the stage is reported as received.
TEST_F(LeaguePanelTest, ASmallPanelOffersItsButtonOnceReachedAndATapClaimsOnce) {
    auto* panel = Panel<LeagueRewardPanelSmallController>();
    auto* take = Make<engine::Button>("Take");
    panel->getButtonClick = take;
    // Panel has already bound the same counter, before the button was there. If both bindings were
    // kept, the single tap below would count two claims.
    panel->AddAction([this] { ++claims; });  // bound again: the last action only
    ASSERT_EQ(panel->PanelSubstrate()->RewardSubstrates().size(), 1u);
    EXPECT_NE(panel->GetRewardFlyingElementStartPoint(League::LeagueBattlePassRewardType::Coins),
              panel->transform())
        << "coins fly from their tile's icon";

    panel->UpdateCupsInfo(19, false);
    // The button's object was created active, so its being hidden here is the work of the update.
    EXPECT_FALSE(take->gameObject()->activeSelf());
    panel->UpdateCupsInfo(20, false);
    EXPECT_TRUE(take->gameObject()->activeSelf()) << "exactly at the stage's cups";
    EXPECT_EQ(panel->PanelSubstrate()->RewardSubstrates()[0]->LastAnimation(), "Bounce");
    take->onClick.Invoke();
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(take->gameObject()->activeSelf());
    // The largest 32-bit integer, which as a float becomes 2147483648. However many cups there
    // are, a received stage does not offer its button again.
    panel->UpdateCupsInfo(2147483647.0f, true);
    EXPECT_FALSE(take->gameObject()->activeSelf());
    EXPECT_EQ(claims, 1);
}

// The panel does not remember that it has claimed. It runs the action on a refresh with enough
// cups as long as the caller says the stage is not received, so the action behind it must stand
// being run twice for one stage. Here the updates at 20 and 30 cups both count, and the third,
// with the flag set, does not.
TEST_F(LeaguePanelTest, ABigPanelClaimsItselfOnEveryRefreshUntilItIsReceived) {
    auto* panel = Panel<LeagueRewardPanelBigController>();
    panel->offsetStepDown = 0;
    // One height for each number of steps down, starting with none. The coins raise the steps from
    // 0 to 1, which selects the second entry, -330.
    panel->offsetHeightsDown = {-110, -330, -550};
    panel->UpdateCupsInfo(10, false);
    EXPECT_EQ(claims, 0);
    panel->UpdateCupsInfo(20, false);
    panel->UpdateCupsInfo(30, false);
    EXPECT_EQ(claims, 2);
    panel->UpdateCupsInfo(30, true);
    EXPECT_EQ(claims, 2);
    // Big panels fly from the panel; a currency reward adds one step below it.
    EXPECT_EQ(panel->GetRewardFlyingElementStartPoint(League::LeagueBattlePassRewardType::Coins),
              panel->transform());
    EXPECT_EQ(panel->OffsetStepDown(), 1);
    EXPECT_FLOAT_EQ(panel->OffsetHeightDown(), -330);
    // Coins count as an "other" reward, not as a location reward; the two answers are separate.
    EXPECT_TRUE(panel->IsOtherRewardExist());
    EXPECT_FALSE(panel->IsLocationRewardsExist());
}

// ---- the menu's league panel ------------------------------------------------------

class LeagueProgressPanelTest : public LeaguePartsTest {
protected:
    using Progress = LeagueProgressPanel::LeagueProgress;

    /// Wooden from 0, Steel from 100, Bronze from 200 (the last reachable);
    /// the hidden league from 400; stages at 0, 20, 50, 80, 100, 150, 200, 300.
    void Build(bool sawLeagueWithRewards) {
        progress = std::make_shared<Progress>();
        // The first entry names std::pair and so fixes the element type; the braced entries after
        // it are converted to that type.
        for (auto [type, cups] : {std::pair{LeagueType::Type::Wooden, 0},
                                  {LeagueType::Type::Steel, 100}, {LeagueType::Type::Bronze, 200}}) {
            League::LeagueProgressInstaller::LeagueData data;
            // Despite its name this is the number of cups at which the league starts: 100 cups
            // already count as Steel. A league ends where the next one starts.
            data.leagueScoreMaxValue = cups;
            data.leagueNameLocKey = std::string("League/") + engine::EnumName(type).data();
            progress->leagueDatas.emplace_back(type, data);
        }
        // Kept apart from the list of leagues: it closes the range of the last reachable league,
        // so Bronze runs from 200 to 400 when the flag below is set.
        progress->hiddenLeagueData.leagueScoreMaxValue = 400;
        progress->maximumPossibleLeague = LeagueType::Type::Bronze;
        progress->sawLeagueWithRewards = sawLeagueWithRewards;
        season = std::make_shared<League::BattlePassSettings>();
        for (int cups : {0, 20, 50, 80, 100, 150, 200, 300}) season->stages.push_back(StageAt(cups));
        seasons = std::make_shared<LeagueProgressPanel::Seasons>();
        seasons->allBattlePasses.emplace_back("Season", season);

        // A new panel for each call. A test that builds twice goes on with the second one, as the
        // pointer is overwritten.
        panel = Make<LeagueProgressPanel>("LeagueProgressPanel");
        panel->progressLeagueSlider = Make<engine::Slider>("Cups");
        panel->nextStepProgressLeagueSlider = Make<engine::Slider>("Best");
        auto* mark = engine::GameObject::Create("Mark");
        mark->SetActive(false);
        panel->separatorTemplate = mark;
        // A drain takes one second, which the waits of 0.5 and 1.1 seconds in the loss test rely
        // on.
        panel->dropCupsValueDuration = 1;
        // The currency service is a member of the fixture, so the shared pointer to it gets a
        // deleter that does nothing; the default one would delete an object that was not made with
        // new.
        panel->Construct(engine::Optional<LeagueProgressPanel::Seasons>(seasons),
                         engine::Optional<Progress>(progress),
                         engine::Optional<Currency::ICurrencyService>(
                             std::shared_ptr<Currency::ICurrencyService>(&currency, [](auto*) {})));
    }
    // Writes the balance straight into the service. The tests then call the panel themselves to
    // make it show the new number.
    void Cups(float balance) { currency.balances[CurrencyType::Cups] = balance; }
    float Bar() const { return panel->progressLeagueSlider->value(); }
    float BarMax() const { return panel->progressLeagueSlider->maxValue(); }

    test::MemoryCurrencyService currency;
    std::shared_ptr<Progress> progress;
    std::shared_ptr<League::BattlePassSettings> season;
    std::shared_ptr<LeagueProgressPanel::Seasons> seasons;
    LeagueProgressPanel* panel = nullptr;
};

// Bars count from the start of the current league: 250 cups in Bronze, from 200 to 400, give 50
// out of 200, and 900 cups stop at 200. The marks are counted after each update on the same panel
// and fall from 3 to 1, so old marks must not be left over.
TEST_F(LeagueProgressPanelTest, TheBarsRunBetweenTheLeaguesBoundsWithAMarkPerStageStrictlyInside) {
    // Both settings of the flag are needed because it changes the range of the last league:
    // without it Bronze starts and ends at 200, and value, maximum and marks are all 0.
    for (bool saw : {true, false}) {
        Build(saw);
        const struct {
            float cups;
            LeagueType::Type league;
            float value, max;
            size_t marks;
        } table[] = {
            {50, LeagueType::Type::Wooden, 50, 100, 3},  // 20, 50, 80; 0 and 100 are bounds
            {100, LeagueType::Type::Steel, 0, 100, 1},   // at the next threshold: its bar starts at 0
            // The last reachable league ends at the hidden league, or without it
            // at the last stage taken (here its own threshold: an empty range).
            {250, LeagueType::Type::Bronze, saw ? 50.f : 0.f, saw ? 200.f : 0.f, saw ? 1u : 0u},
            {900, LeagueType::Type::Bronze, saw ? 200.f : 0.f, saw ? 200.f : 0.f,
             saw ? 1u : 0u},  // above the last bound: full
        };
        for (const auto& row : table) {
            Cups(row.cups);
            panel->UpdateLeagueProgress();
            EXPECT_EQ(panel->CurrentLeague(), row.league) << row.cups << " saw " << saw;
            EXPECT_FLOAT_EQ(BarMax(), row.max) << row.cups << " saw " << saw;
            EXPECT_FLOAT_EQ(Bar(), row.value) << row.cups << " saw " << saw;
            EXPECT_EQ(panel->SeparatorsCount(), row.marks) << row.cups << " saw " << saw;
        }
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LeagueProgressPanelTest, ALossDrainsTheBarAndASecondLossCompletesTheFirstBeforeItStarts) {
    Build(true);
    Cups(100);
    std::vector<std::string> done;
    // The first number is the balance after the loss and the second the size of the change. The
    // sign of the change does not matter: -20 here starts the bar at 100 + 20 = 120, and the 10 in
    // the next call starts it at 90 + 10 = 100.
    panel->DropProgressSliderByTime(100, -20, [&] { done.push_back("first"); });
    EXPECT_EQ(panel->FlewCupsValue(), 120) << "the bar shows the balance before the loss";
    EXPECT_EQ(panel->CurrentLeague(), LeagueType::Type::Steel);
    // Steel starts at 100, so 120 cups stand at 20 on its bar.
    EXPECT_FLOAT_EQ(Bar(), 20);
    Seconds(0.5f);
    EXPECT_NEAR(panel->FlewCupsValue(), 110, 1) << "halfway down";
    EXPECT_TRUE(done.empty());

    // Comes half a second into the first drain. The first callback is run within this call, as no
    // frame passes before the check, so a caller waiting for the first drain is not left without
    // its answer.
    panel->DropProgressSliderByTime(90, 10, [&] { done.push_back("second"); });
    EXPECT_EQ(done, std::vector<std::string>{"first"}) << "the first jumped to its end";
    EXPECT_EQ(panel->FlewCupsValue(), 100);
    Seconds(1.1f);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(panel->FlewCupsValue(), 90);
    // 90 cups lie below the 100 of Steel, so the drain has crossed into the league below and the
    // bar now counts from 0.
    EXPECT_EQ(panel->CurrentLeague(), LeagueType::Type::Wooden);
    EXPECT_FLOAT_EQ(Bar(), 90);
}

// The panel starts from the 40 cups it is given and not from the balance of 60. The shares of the
// landed elements are then added: 40 + 12 + 8 = 60, which meets the balance. Wooden starts at 0,
// so the bar shows the same number.
TEST_F(LeagueProgressPanelTest, EachLandedCupAdvancesTheBarsByItsShare) {
    Build(true);
    Cups(60);
    panel->UpdateLeagueProgress(40);
    panel->OnElementFlewIn(CurrencyType::Cups, 12);
    panel->OnElementFlewIn(CurrencyType::Cups, 8);
    EXPECT_EQ(panel->FlewCupsValue(), 60);
    EXPECT_FLOAT_EQ(Bar(), 60);
}

TEST_F(LeagueProgressPanelTest, TheRewardBadgeShowsTheCountAndOnlyTheKindsPicture) {
    Build(true);
    auto* badge = Make<engine::Image>("Badge");
    panel->attentionPopupImage = badge;
    panel->attentionPopupCountText = Make<engine::Text>("Count");
    auto* skin = Make<engine::Image>("Skin");
    auto* gems = Make<engine::Image>("Gems");
    panel->rewardImages.Add(League::LeagueBattlePassRewardType::Skin, skin);
    panel->rewardImages.Add(League::LeagueBattlePassRewardType::Gems, gems);

    // The kind travels as a plain integer. Both pictures were created active, so the skin's being
    // hidden afterwards shows that the call switches off the kinds that don't match.
    panel->UpdateLeagueRewardsInfo(2, nullptr, static_cast<int>(League::LeagueBattlePassRewardType::Gems));
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_EQ(panel->attentionPopupCountText->text(), "2");
    EXPECT_TRUE(gems->gameObject()->activeSelf());
    EXPECT_FALSE(skin->gameObject()->activeSelf());

    // Count and kind act separately: a count of 0 hides the badge, while kind 0 skips the choice
    // of picture, so the gems picture stays as the call before left it.
    panel->UpdateLeagueRewardsInfo(0, nullptr, 0);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    EXPECT_TRUE(gems->gameObject()->activeSelf()) << "kind None leaves the pictures alone";
}

// ---- the shipped league window ---------------------------------------------------

class LeagueWindowPrefabTest : public LeaguePartsTest {
protected:
    // The old data root is stored before the body replaces it, and the destructor puts it back for
    // the tests that follow. The new root and the type registration must be in place before the
    // window is loaded and copied. If the load fails, the pointers stay null and the assertions at
    // the start of the test stop it.
    LeagueWindowPrefabTest() : savedRoot_(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(engine::test::DataDir());
        RegisterSceneUtilityTypes();  // the window states' completion handlers
        auto* prefab = engine::Resources::Load<engine::GameObject>("UI/LeagueCanvasWindow");
        if (prefab) window = engine::Object::Instantiate(prefab)->GetComponent<LeagueCanvasWindow>();
        if (window) newLeague = window->transform()->Find("NewLeaguePanel");
    }
    ~LeagueWindowPrefabTest() override { engine::DataPath::SetRoot(savedRoot_); }

    std::filesystem::path savedRoot_;
    LeagueCanvasWindow* window = nullptr;
    engine::Transform* newLeague = nullptr;
};

TEST_F(LeagueWindowPrefabTest, ANewLeaguePopsItsPanelUpOverTheShowingWindowThenClearsTheMap) {
    ASSERT_NE(window, nullptr);
    ASSERT_NE(newLeague, nullptr);
    window->SetParameterOtherRewardExist(true);
    window->SetParameterLocationRewardExist(false);
    // Asks for the presentation ahead of the show. Show then uses the request up, which is why the
    // flag reads false right after it and a later show would not repeat the presentation.
    window->SetPlayOpenNewLeagueAnimation();
    window->Show(false);
    EXPECT_FALSE(window->ShouldNewLeagueWindowAnimationPlay());
    Seconds(0.5f);
    EXPECT_TRUE(window->IsActive()) << "the show completes under the presentation";
    EXPECT_TRUE(newLeague->gameObject()->activeInHierarchy());
    EXPECT_NEAR(newLeague->localScale().x, 1.0f, 0.02f) << "settled after its pop";
    // Two seconds after the show in total: by then the panel has popped up and switched itself off
    // again.
    Seconds(1.5f);
    EXPECT_FALSE(newLeague->gameObject()->activeSelf()) << "the map is free again";

    window->PlayOpenNewLeagueAnimation();  // at once, on the shown window
    Seconds(0.5f);
    EXPECT_TRUE(newLeague->gameObject()->activeInHierarchy());
    // The message is built just when the check fails, that is when there is at least one error, so
    // front() is not called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace Brawnex::UI
