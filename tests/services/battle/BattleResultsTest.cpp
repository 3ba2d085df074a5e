// The player's battle rewards: the place lookup, coins and cups by mode,
// place and kills with the tutorial minimum, the multiplier on the way back
// to the menu, the cup cap, settings faults that must not stop the battle's
// end; and a whole battle on the shipped reward tables.

#include "services/battle/PlayerCharacterBattleResultsController.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "analytics/contracts/GameAnalyticsResourceAnalyticsController.h"
#include "engine/assets/Assets.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleService.h"
#include "services/battle/BattleStatisticController.h"
#include "services/economy/CurrencyService.h"
#include "tests/support/analytics/AnalyticsStubs.h"
#include "tests/support/services/BattleFakes.h"
#include "tests/support/services/SaveFixture.h"

namespace Brawnex::test {
namespace {

using Characters::CharacterType;
using Currency::CurrencyType;
using League::LeagueType;
namespace Analytics = Services::Analytics;

// Offers a single analytics controller, the resource one, and keeps the battle rewards reported to
// it for comparison.
class RecordingAnalytics final : public ::Brawnex::test::AnalyticsServiceStub {
public:
    struct Resource final
        : ::Brawnex::test::ControllerStub<Analytics::GameAnalyticsResourceAnalyticsController> {
        // Stores the flag and the amount as a pair, in call order. It is the one event kept; the
        // overrides below exist to complete the interface and drop their arguments.
        void SendEventWinInBattlePurchase(bool isMultiply, int amount) override {
            events.emplace_back(isMultiply, amount);
        }
        void SendEventFreeRoulettePurchase(bool, CurrencyType, int) override {}
        void SendEventRouletteByGemsPurchase(CurrencyType, int) override {}
        void SendEventStorePackPurchase(CurrencyType, int) override {}
        void SendEventStorePackLost(CurrencyType, int) override {}
        void SendEventFreeRouletteLost(CurrencyType, int) override {}
        void SendEventRouletteByGemsLost(CurrencyType, int) override {}
        std::vector<std::pair<bool, int>> events;
    } resource;

protected:
    // Compares for the exact type, so a request for a base or derived controller type gets null
    // like a request for any unrelated one.
    Analytics::IAnalyticsController* GetAnalyticsControllerByType(std::type_index type) override {
        return type == std::type_index(typeid(Analytics::GameAnalyticsResourceAnalyticsController))
                   ? &resource
                   : nullptr;
    }
};

/// A reward table: (coins, cups) per place, coins per kill (none: no entry).
std::shared_ptr<BattleRewardScoreInfo> Table(std::vector<std::pair<int, int>> places,
                                             std::optional<int> coinsPerKill) {
    auto table = std::make_shared<BattleRewardScoreInfo>();
    for (auto [coins, cups] : places) {
        BattleRewardScoreInfo::CurrencyAmounts row;
        row.Add(CurrencyType::Coins, coins);
        // A negative number leaves Cups out of the row altogether, which is not the same as an
        // entry of 0: {60, -1} makes a row with coins only.
        if (cups >= 0) row.Add(CurrencyType::Cups, cups);
        table->currenciesForPlaces.push_back(row);
    }
    // Without a value the table has no Coins entry per kill, the fault that the Steel league below
    // is there to provoke.
    if (coinsPerKill) table->currenciesByKill.Add(CurrencyType::Coins, *coinsPerKill);
    return table;
}

// Runs the results controller against a real currency service, with reward tables made here and
// the shipped league thresholds. The league follows from the cups balance, so a test picks its
// table by setting cups: 0 gives Wooden, 60 Steel, 320 Silver and 2990 Royal.
class BattleResults : public SaveFixture {
protected:
    BattleResults() {
        leagues = engine::Assets::Load<League::LeagueProgressInstaller>("LeagueProgressInstaller");
        // Wooden: 100/25, 60/15, 30/5 and 10 per kill; Royal: 200/25 and 20 per kill;
        // Steel pays no coins per kill; Silver has no table.
        rewards.battleRewardScoreInfos.Add(LeagueType::Type::Wooden,
                                           {"Wooden", Table({{100, 25}, {60, 15}, {30, 5}}, 10)});
        rewards.battleRewardScoreInfos.Add(LeagueType::Type::Steel,
                                           {"Steel", Table({{100, 25}}, std::nullopt)});
        rewards.battleRewardScoreInfos.Add(LeagueType::Type::Royal,
                                           {"Royal", Table({{200, 25}}, 20)});
        // The controller works with the league progress inside the loaded asset; the `leagues`
        // member keeps that asset alive for the whole test.
        results.Construct(rewards, currencies, leagues->leagueProgress, analytics);
    }

    /// InitializeStartMatch and InitializeResults for a battle of `mode`.
    void EndBattle(GameMode mode, int place, int kills) {
        // Ends with this method, while tests go on to call ReturnToMainMenuTransition. Whatever
        // the controller needs from the context later, such as the mode, it has to take over
        // before then.
        BattleContext context;
        context.SetGameMode(mode);
        results.InitializeStartMatch(context);
        // Place and kills must be in the statistic before InitializeResults, which works out and
        // credits the rewards from it.
        statistic.place = place;
        statistic.kills = kills;
        results.InitializeResults(&statistic);
    }
    float Balance(CurrencyType type) const { return currencies.GetCurrencyValue(type); }

    Currency::CurrencyService currencies{MakeManager()};
    std::shared_ptr<League::LeagueProgressInstaller> leagues;
    MatchRewardScoreInfoInstaller::MatchRewardsInfo rewards;
    RecordingAnalytics analytics;
    KeptStatistic statistic;
    // Declared last, so it is destroyed before the currencies, rewards and analytics it was
    // constructed with.
    PlayerCharacterBattleResultsController results;
};

TEST_F(BattleResults, ThePlaceLookupClampsToTheTable) {
    const auto table = Table({{100, 20}, {60, -1}, {30, 5}}, 10);
    // Pairs of place and expected coins. Places count from 1 and the table has three rows: -2 and
    // 0 are raised to the first row, 100 coins, and 9 is lowered to the last, 30.
    const std::pair<int, int> cases[] = {{-2, 100}, {0, 100}, {1, 100}, {2, 60}, {3, 30}, {9, 30}};
    for (auto [place, coins] : cases) {
        SCOPED_TRACE(place);
        EXPECT_EQ(table->GetCurrencyByPlace(place, CurrencyType::Coins), coins);
    }
    EXPECT_EQ(table->GetCurrencyByPlace(2, CurrencyType::Cups), 0);  // no entry in the row
    EXPECT_EQ(table->GetCurrencyByPlace(1, CurrencyType::Gems), 0);
    // With no rows there is nothing to clamp to, and the answer is 0.
    EXPECT_EQ(BattleRewardScoreInfo{}.GetCurrencyByPlace(1, CurrencyType::Coins), 0);
}

TEST_F(BattleResults, CoinsAndCupsByModePlaceKillsAndMultiplier) {
    // The balances are checked at two moments: `coinsAtTheEnd` and `cupsAtTheEnd` right after the
    // results are worked out, `coinsBack` after the return to the menu with `multiplier`.
    // `reported` is every analytics event of both steps together.
    struct Case {
        const char* what;
        GameMode mode;
        int place, kills;
        float coinsBefore;
        int multiplier;
        float coinsAtTheEnd, cupsAtTheEnd, coinsBack;
        std::vector<std::pair<bool, int>> reported;
    };
    // Coins are those of the place plus 10 per kill. Second place with 3 kills: 60 + 30 = 90, and
    // 40 before makes 130. Third place with 2 kills is 50 at the end; x3 adds the other 100 on the
    // way back, and one event reports 150. In the tutorial match first place with 5 kills earns
    // 150, raised to 300 and paid on the way back: 500 + 300 = 800. With 30 kills it earns 100 +
    // 300 = 400, above the minimum, so 900.
    const Case cases[] = {
        {"place and kills", GameMode::DeathMatch, 2, 3, 40, 1, 130, 15, 130, {{false, 90}}},
        {"a place past the table", GameMode::DeathMatch, 5, 0, 0, 1, 30, 5, 30, {{false, 30}}},
        {"x3 on 50 coins: 50 back, 150 in",
         GameMode::DeathMatch,
         3,
         2,
         0,
         3,
         50,
         5,
         150,
         {{true, 150}}},
        {"the tutorial fight pays at least 300",
         GameMode::TutorialDeathMatch,
         3,
         0,
         0,
         1,
         300,
         5,
         300,
         {{false, 300}}},
        {"the tutorial match credits nothing, then at least 300",
         GameMode::TutorialMatch,
         1,
         2,
         0,
         1,
         0,
         0,
         300,
         {{true, 300}}},
        {"...and keeps the coins the player had",
         GameMode::TutorialMatch,
         1,
         5,
         500,
         1,
         500,
         0,
         800,
         {{true, 300}}},
        {"...or pays more than 300 by place and kills",
         GameMode::TutorialMatch,
         1,
         30,
         500,
         1,
         500,
         0,
         900,
         {{true, 400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets both balances anew, since the cases share one currency service. Cups at 0 put each
        // case in the Wooden league, whose table the expected numbers come from.
        currencies.SetCurrencyValue(
            {{CurrencyType::Coins, c.coinsBefore}, {CurrencyType::Cups, 0}});
        // The recorder is shared by the cases too; without this a case would also see the events
        // of those before it.
        analytics.resource.events.clear();
        EndBattle(c.mode, c.place, c.kills);
        EXPECT_EQ(results.CurrentLeague(), LeagueType::Type::Wooden);
        EXPECT_EQ(results.PlayerPlace(), c.place);
        EXPECT_EQ(results.PlayerKills(), c.kills);
        // The total for all kills and not the rate: 3 kills give 30. It stays the plain product
        // even where the tutorial minimum of 300 decides the payment.
        EXPECT_EQ(results.CoinsByKill(), 10 * c.kills);
        EXPECT_EQ(results.TotalGemsReward(), 0);
        EXPECT_EQ(Balance(CurrencyType::Coins), c.coinsAtTheEnd);
        EXPECT_EQ(Balance(CurrencyType::Cups), c.cupsAtTheEnd);

        // Pays what is still due: the multiplier's extra coins, or in the tutorial match the whole
        // reward. With a multiplier of 1 after an ordinary battle the balance does not move.
        results.ReturnToMainMenuTransition(c.multiplier);
        EXPECT_EQ(Balance(CurrencyType::Coins), c.coinsBack);
        EXPECT_EQ(analytics.resource.events, c.reported);
        EXPECT_EQ(currencies.GetLastTransaction(CurrencyType::Gems), 0.0f);
        // Leaving the result screen twice changes nothing more.
        results.ReturnToMainMenuTransition(c.multiplier);
        EXPECT_EQ(Balance(CurrencyType::Coins), c.coinsBack);
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(BattleResults, CupsPastTheHiddenLeagueAreCappedAfterTheAddition) {
    currencies.SetCurrencyValue({{CurrencyType::Cups, 2990}});
    int cupChanges = 0;
    // Subscribed after the starting balance is set, so that change is not counted. The type filter
    // leaves out the coins credited by the same battle.
    currencies.OnCurrencyValueChange().Subscribe([&](CurrencyType type) {
        if (type == CurrencyType::Cups) ++cupChanges;
    });
    EndBattle(GameMode::DeathMatch, 1, 1);
    EXPECT_EQ(results.CurrentLeague(), LeagueType::Type::Royal);
    // Royal pays 200 for first place and 20 for the one kill.
    EXPECT_EQ(results.TotalCoinsReward(), 220);
    // The reward is reported in full, although the cap lets only 10 of the 25 cups stay: 2990 + 25
    // = 3015, corrected to 3000.
    EXPECT_EQ(results.TotalCupsReward(), 25);
    EXPECT_EQ(results.MaxCupsValue(), 3000);
    EXPECT_EQ(Balance(CurrencyType::Cups), 3000.0f);
    // A listener therefore sees the balance above the cap for a moment, between the two
    // notifications.
    EXPECT_EQ(cupChanges, 2);  // the addition, then the correction
}

TEST_F(BattleResults, SettingsFaultsAreLoggedAndTheBattleStillEnds) {
    // Steel pays no coins per kill: the place still pays.
    currencies.SetCurrencyValue({{CurrencyType::Cups, 60}});
    // 60 cups put the player in Steel. The four kills earn nothing because the rate is absent, and
    // the 100 coins for first place remain.
    EndBattle(GameMode::DeathMatch, 1, 4);
    EXPECT_TRUE(LoggedError("The battle rewards of league Steel have no Coins per kill"));
    EXPECT_EQ(results.TotalCoinsReward(), 100);

    // Silver has no table at all: the end of the battle is still announced.
    currencies.SetCurrencyValue({{CurrencyType::Cups, 320}, {CurrencyType::Coins, 0}});
    // The aliasing constructor with an empty owner gives a shared_ptr that points at `results`
    // without owning it. The service can hold it like any other, and nothing tries to delete a
    // member of the fixture.
    auto shared =
        std::shared_ptr<PlayerCharacterBattleResultsController>(std::shared_ptr<void>(), &results);
    BattleService service({}, shared);
    auto context = std::make_shared<BattleContext>();
    service.BeginBattle(context);
    auto* player = engine::GameObject::Create("Player")->AddComponent<FakeFighter>();
    player->type = CharacterType::Player;
    // The fighter carries the fixture's own statistic, which gives the results controller
    // something to read; a missing statistic is a separate fault, checked at the end of the test.
    player->statistic = &statistic;
    FakePreprocessor spawner;
    service.RequestPreprocessorExecution(spawner);
    service.AuthorizePlayer(*player);
    service.CompletePreprocessor(spawner);
    int ends = 0;
    // Must be subscribed before EndBattle, which raises the event. The count shows that the
    // announcement arrives, and arrives once, even though the league has no rewards.
    service.OnBattleEnd().Subscribe(
        [&](IBattleContext&, BattleResult, BattleEndReason) { ++ends; });
    service.EndBattle(BattleResult::Victory, BattleEndReason::Victory);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(LoggedError("MatchRewardsInfo has no battle rewards for league Silver"));
    // Back to 0 and not left at the 100 coins of the Steel battle, so a failed lookup does not
    // show the previous reward again.
    EXPECT_EQ(results.TotalCoinsReward(), 0);
    EXPECT_EQ(Balance(CurrencyType::Coins), 0.0f);
    // Neither balance has moved from the values set before the battle.
    EXPECT_EQ(Balance(CurrencyType::Cups), 320.0f);

    // No statistic component: logged, nothing credited.
    results.InitializeResults(nullptr);
    EXPECT_TRUE(LoggedError("The player's fighter has no statistic component"));
}

/// A whole battle on the shipped reward tables and league thresholds.
class ShippedRewards : public SaveFixture {
protected:
    ShippedRewards() {
        rewardsAsset =
            engine::Assets::Load<MatchRewardScoreInfoInstaller>("MatchRewardScoreInfoInstaller");
        leagues = engine::Assets::Load<League::LeagueProgressInstaller>("LeagueProgressInstaller");
        auto resultsController = std::make_shared<PlayerCharacterBattleResultsController>();
        resultsController->Construct(rewardsAsset->matchRewardsInfo, currencies,
                                     leagues->leagueProgress, analytics);
        // A plain pointer for the tests' use. The service shares ownership of the controller, so
        // the pointer is good as long as `service` lives; the same goes for `statistics`.
        results = resultsController.get();
        auto stats = std::make_shared<BattleStatisticController>();
        statistics = stats.get();
        service = std::make_unique<BattleService>(
            std::vector<std::shared_ptr<IBattleController>>{stats}, resultsController);
        // Comes after the service is built because the two need each other: the service takes the
        // statistic controller in its list, and the controller then takes the service.
        statistics->Construct(*service);
    }

    /// Begins a battle of the player and `others` computer fighters.
    void StartBattle(int others) { fighters = StartRankedBattle(*service, others + 1, kept); }
    // Fighter 0 is the player. The cast is unchecked and relies on every fighter of StartBattle
    // carrying a KeptStatistic.
    KeptStatistic& StatisticOf(int fighter) {
        return static_cast<KeptStatistic&>(*fighters[fighter]->statistic);
    }
    // Besides fetching the table, this checks that the league has one at all.
    const BattleRewardScoreInfo& TableOf(LeagueType::Type league) {
        const BattleRewardScoreInfo* table = rewardsAsset->matchRewardsInfo.Find(league);
        EXPECT_NE(table, nullptr);
        return *table;
    }

    Currency::CurrencyService currencies{MakeManager()};
    RecordingAnalytics analytics;
    std::shared_ptr<MatchRewardScoreInfoInstaller> rewardsAsset;
    std::shared_ptr<League::LeagueProgressInstaller> leagues;
    PlayerCharacterBattleResultsController* results = nullptr;
    BattleStatisticController* statistics = nullptr;
    std::unique_ptr<BattleService> service;
    std::vector<FakeFighter*> fighters;
    // A deque, because adding at its end leaves the existing elements where they are. The fighters
    // refer to these statistics by address, and a growing vector would move them.
    std::deque<KeptStatistic> kept;
};

TEST_F(ShippedRewards, EveryLeagueHasARewardTableThatPaysBetterPlacesMore) {
    ASSERT_NE(rewardsAsset, nullptr);
    for (const auto& entry : leagues->leagueProgress.AccessLeagueDatas()) {
        SCOPED_TRACE(engine::EnumName(entry.key));
        const BattleRewardScoreInfo& table = TableOf(entry.key);
        // A table without this entry would log an error at the end of a battle, as the Steel case
        // above shows.
        EXPECT_TRUE(table.CurrenciesByKill().ContainsKey(CurrencyType::Coins));
        // Compares each place from 1 to 5 with the next. The lookup clamps to the last row, so a
        // table of five rows would give places 5 and 6 the same coins and fail: the strict check
        // also demands at least six rows. Cups may be equal for neighbouring places, but never
        // rise.
        for (int place = 1; place < 6; ++place) {
            EXPECT_GT(table.GetCurrencyByPlace(place, CurrencyType::Coins),
                      table.GetCurrencyByPlace(place + 1, CurrencyType::Coins));
            EXPECT_GE(table.GetCurrencyByPlace(place, CurrencyType::Cups),
                      table.GetCurrencyByPlace(place + 1, CurrencyType::Cups));
        }
    }
    // Called for its check alone: Hidden needs a reward table whether or not the loop above came
    // across it.
    TableOf(LeagueType::Type::Hidden);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ShippedRewards, AtTheEndOfABattleTheFightersAreRankedAndThePlayerPaidByLeagueAndPlace) {
    // 600 cups lie in the Golden league, so the expected rewards are read from its table.
    currencies.SetCurrencyValue({{CurrencyType::Cups, 600}, {CurrencyType::Coins, 10}});
    const BattleRewardScoreInfo& golden = TableOf(LeagueType::Type::Golden);
    StartBattle(3);
    // Set by hand, because the deaths below are not credited to any fighter.
    StatisticOf(0).kills = 2;
    // The order of the deaths decides the places: with four fighters the first to die is 4th, the
    // next 3rd, the last 2nd, and the surviving player is 1st.
    for (int i = 1; i <= 3; ++i) fighters[i]->Die();
    // The end of the battle takes some frames after the last death; 60 are enough for it to be
    // over and the rewards paid.
    RunFrames(60);
    EXPECT_FALSE(service->IsBattle());

    EXPECT_EQ(StatisticOf(0).place, 1);
    EXPECT_EQ(StatisticOf(1).place, 4);
    EXPECT_EQ(StatisticOf(3).place, 2);
    EXPECT_EQ(results->CurrentLeague(), LeagueType::Type::Golden);
    EXPECT_EQ(results->PlayerPlace(), 1);
    // Taken from the shipped table and not written as numbers, so new reward amounts do not break
    // the test.
    const int coins = golden.GetCurrencyByPlace(1, CurrencyType::Coins) +
                      2 * golden.CurrenciesByKill()[CurrencyType::Coins];
    EXPECT_EQ(results->TotalCoinsReward(), coins);
    EXPECT_EQ(currencies.GetCurrencyValue(CurrencyType::Coins), 10.0f + coins);
    EXPECT_EQ(currencies.GetCurrencyValue(CurrencyType::Cups),
              600.0f + golden.GetCurrencyByPlace(1, CurrencyType::Cups));

    // The next battle: the player falls second to last and the survivor dies
    // within the end second. Paid for second place, ranked first afterwards.
    const float coinsBefore = currencies.GetCurrencyValue(CurrencyType::Coins);
    // Looked up again because the cups won in the first battle may have moved the player up a
    // league. It has to happen before the second battle changes the balance once more.
    const LeagueType::Type league = leagues->leagueProgress.GetLeagueTypeByCups(
        currencies.GetCurrencyValue(CurrencyType::Cups));
    // Three fighters this time. The deaths below come in the order 1, 0, 2, so the player falls
    // with one opponent still standing.
    StartBattle(2);
    fighters[1]->Die();
    fighters[0]->Die();
    fighters[2]->Die();
    RunFrames(60);
    EXPECT_EQ(results->PlayerPlace(), 2);
    // No term for kills, since none are recorded in this battle: the increase is the coins for
    // second place alone.
    EXPECT_EQ(currencies.GetCurrencyValue(CurrencyType::Coins),
              coinsBefore + TableOf(league).GetCurrencyByPlace(2, CurrencyType::Coins));
    // The statistic goes on changing after the payment, while the results keep the place that was
    // paid. Code that shows the paid place has to ask the results controller.
    EXPECT_EQ(StatisticOf(0).place, 1);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Brawnex::test
