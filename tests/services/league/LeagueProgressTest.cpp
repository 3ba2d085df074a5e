/*
 * Checks the rules that tie cups to leagues, seasons and stored reward progress. Most tests build
 * small tables or records in memory and compare the answers, including the fallbacks and logged
 * errors for unusable input. The restoration tests go further: they pass a version change to the
 * handler, give it the preferences and then look at what reached the store. The last test loads
 * the shipped league table and seasons and checks that they agree with each other.
 */
#include "services/league/LeagueProgressInstaller.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/assets/Assets.h"
#include "services/league/ActiveLocationsSaveData.h"
#include "services/league/BattlePassSeasonsManager.h"
#include "services/league/LeagueProgressSaveData.h"
#include "services/league/LeagueReward.h"
#include "services/league/LeagueRewardRestorationVersionHandler.h"
#include "services/save/SaveKeys.h"
#include "tests/support/services/SaveFixture.h"

namespace Brawnex::League {
namespace {

using T = LeagueType::Type;
using Progress = LeagueProgressInstaller::LeagueProgress;

// Builds a table from pairs of league and cups, in the order given and without sorting. Despite
// its name, leagueScoreMaxValue works as the score at which a league begins: with Steel at 50, a
// player with 50 cups is in Steel.
Progress Table(std::vector<std::pair<T, int32_t>> leagues, T maximum) {
    Progress progress;
    for (auto [type, cups] : leagues) {
        LeagueProgressInstaller::LeagueData data;
        data.leagueScoreMaxValue = cups;
        progress.leagueDatas.push_back({type, data});
    }
    progress.maximumPossibleLeague = maximum;
    return progress;
}

class ServicesLeague : public test::SaveFixture {};

TEST_F(ServicesLeague, LeagueByCupsFollowsTheReachableThresholds) {
    // The rows cover the edges: 49.9 cups stay below a threshold of 50, and exactly 50 reaches it.
    // Five cups under a first threshold of 10 still give the first league, and 10000 cups stop at
    // the maximum possible league even when the table goes on to Bronze.
    struct Case {
        Progress table;
        float cups;
        T league;
    } cases[] = {
        {Table({{T::Wooden, 0}, {T::Steel, 50}, {T::Bronze, 150}}, T::Bronze), 0, T::Wooden},
        {Table({{T::Wooden, 0}, {T::Steel, 50}, {T::Bronze, 150}}, T::Bronze), 49.9f, T::Wooden},
        {Table({{T::Wooden, 0}, {T::Steel, 50}, {T::Bronze, 150}}, T::Bronze), 50, T::Steel},
        {Table({{T::Wooden, 0}, {T::Steel, 50}, {T::Bronze, 150}}, T::Bronze), 150, T::Bronze},
        {Table({{T::Wooden, 0}, {T::Steel, 50}, {T::Bronze, 150}}, T::Bronze), 10000, T::Bronze},
        {Table({{T::Wooden, 10}, {T::Steel, 50}}, T::Steel), 5, T::Wooden},
        {Table({{T::Wooden, 0}, {T::Steel, 50}, {T::Bronze, 150}}, T::Steel), 10000, T::Steel},
        {Table({{T::Wooden, 0}, {T::Steel, 50}}, T::None), 100, T::Wooden},  // nothing reachable
    };
    // The cups are added to the failure text to help find the row.
    for (const Case& c : cases) EXPECT_EQ(c.table.GetLeagueTypeByCups(c.cups), c.league) << c.cups;
    // The fallbacks above are ordinary answers, so even the table with nothing reachable logs no
    // error for this query.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);

    const Progress table = Table({{T::Wooden, 0}, {T::Steel, 50}, {T::Bronze, 150}}, T::Steel);
    EXPECT_TRUE(table.IsLeagueChangeValue(150));  // the whole table counts
    // A change value must match a threshold exactly; 51 lies inside Steel and does not count.
    EXPECT_FALSE(table.IsLeagueChangeValue(51));
    // Steel is the last reachable league here, so its 50 cups are the answer and Bronze's 150 are
    // ignored. The reachable part has two rows, Wooden and Steel.
    EXPECT_EQ(table.GetNeededCupsOfLastAccessLeague(), 50);
    EXPECT_EQ(table.AccessLeagueDatas().size(), 2u);
}

TEST_F(ServicesLeague, TableMisuseIsLoggedAndFallsBack) {
    // A maximum the table cannot hold: cut to the table.
    const Progress hidden = Table({{T::Wooden, 0}, {T::Steel, 50}}, T::Hidden);
    EXPECT_EQ(hidden.GetLeagueTypeByCups(70), T::Steel);
    EXPECT_TRUE(LoggedError("too few for the maximum possible league"));

    // Royal has no row in the table, so the lookup gives null and an error. Callers have to check
    // the pointer.
    EXPECT_EQ(hidden.GetLeagueDataByLeagueType(T::Royal), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Not found data by league type Royal"));
    ASSERT_NE(hidden.GetLeagueDataByLeagueType(T::Steel), nullptr);

    const Progress empty = Table({}, T::Wooden);
    // An empty table still gives a usable answer, Wooden and 0 cups, and reports the problem in
    // the log instead of failing.
    EXPECT_EQ(empty.GetLeagueTypeByCups(100), T::Wooden);
    EXPECT_EQ(empty.GetNeededCupsOfLastAccessLeague(), 0);
    EXPECT_TRUE(LoggedError("no reachable league"));
}

TEST_F(ServicesLeague, TheNewestSeasonIsActive) {
    // Makes a season whose asset is already in memory, so the test needs no files.
    auto season = [](const char* name) {
        auto pass = std::make_shared<BattlePassSettings>();
        pass->SetName(name);
        return engine::AssetRef<BattlePassSettings>(name, pass);
    };
    BattlePassSeasonsManager::BattlePassSeasonsDatabase db;
    db.allBattlePasses = {season("S1"), season("S2"), season("S3")};
    // The active season is the last in the list, and LastBattlePass() is the one before it. With
    // S1 to S3 that is S3 at index 2, with S2 as the previous one; with a single season there is
    // no previous one and the result is null.
    EXPECT_EQ(db.ActiveBattlePass()->Name(), "S3");
    EXPECT_EQ(db.ActiveBattlePassIndex(), 2);
    EXPECT_EQ(db.LastBattlePass()->Name(), "S2");
    db.allBattlePasses.resize(1);
    EXPECT_EQ(db.LastBattlePass(), nullptr);

    db.allBattlePasses.clear();
    EXPECT_EQ(db.ActiveBattlePass(), nullptr);
    // The index is 0 for an empty list as well as for a list of one, so it cannot tell whether a
    // season exists. The null pointer can.
    EXPECT_EQ(db.ActiveBattlePassIndex(), 0);
    EXPECT_TRUE(LoggedError("Battle pass seasons list is empty"));
}

TEST_F(ServicesLeague, SavedProgressRecord) {
    LeagueProgressSaveData data;
    EXPECT_EQ(data.LastActiveLeague(), T::None);
    // Rewards that were never stored are an absent value, which differs from a stored empty list.
    // The restoration tests below depend on this difference.
    EXPECT_FALSE(data.RewardDatas().has_value());
    data.SetLeagueSeasonNumber(-3);
    // A negative season number is raised to 0.
    EXPECT_EQ(data.LeagueSeasonNumber(), 0);
    data.SetRewardDatas(std::vector<LeagueProgressSaveData::RewardData>{
        {"a", 10, true}, {"b", 20, false}, {"c", 30, true}});
    // Keeps the rewards whose flag is true, in their stored order: a and c remain, so index 1 is
    // c.
    const auto granted = data.GetPreviouslyActivatedRewards();
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[1].RewardName(), "c");

    ActiveLocationsSaveData locations;
    // A default record already holds Factory. Adding Rooftop extends the list, while adding
    // Factory again logs an error and leaves the list unchanged.
    locations.AddLocationToAvailable(LocationTypes::Rooftop);
    locations.AddLocationToAvailable(LocationTypes::Factory);
    EXPECT_EQ(locations.AvailableLocations(),
              (std::vector{LocationTypes::Factory, LocationTypes::Rooftop}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Location Factory was added earlier!"));
}

TEST_F(ServicesLeague, RewardProgressIsResetOnceWhenUpdatingAcrossTheRestorationVersion) {
    using Module::General::VersionChangeInfo;
    using R = Module::General::VersionComparisonResult;
    // Each row gives the new version and then the previous one. Progress is cleared when the
    // previous version lies below 1004000 and the new one reaches it. An update that starts at
    // 1004000 itself has already crossed the boundary and clears nothing.
    struct Case {
        VersionChangeInfo info;
        bool clears;
    } cases[] = {{{R::Upgrade, 1004000, 1003009}, true},
                 {{R::Upgrade, 1005000, 1004000}, false},
                 {{R::Upgrade, 1004002, 0}, true}};  // a fresh install
    Services::PreferenceManager& prefs = MakeManager();
    for (const Case& c : cases) {
        // The record is filled again for each row, because an earlier row may have cleared it.
        // Every field gets a value other than its default, so a reset is visible.
        auto saved = prefs.LoadValue<LeagueProgressSaveData>();
        saved->SetLeagueSeasonNumber(3);
        saved->SetLastActiveLeague(T::Silver);
        saved->SetRewardDatas(std::vector<LeagueProgressSaveData::RewardData>{{"s", 1, true}});
        prefs.SaveValue(saved);

        LeagueRewardRestorationVersionHandler handler;
        // Execute runs before the handler has its preferences. It has to remember the version
        // change, and the work is done by the time Construct returns.
        handler.Execute(c.info);
        handler.Construct(prefs);
        EXPECT_FALSE(handler.IsRestorationAvailable());
        // Opens the store anew, so the checks read the written text and not an object still held
        // in memory.
        OpenStore();  // what was written
        const std::string text = Stored(Services::SaveKeys::LeagueProgressSaveData);
        // The comparison works in both directions: the empty list must be present when the row
        // clears and absent when it does not. The -1 below is how the league None is written.
        EXPECT_EQ(text.find("\"rewardDatas\":[]") != std::string::npos, c.clears) << text;
        EXPECT_EQ(text.find("\"lastActiveLeague\":-1") != std::string::npos, c.clears) << text;
        // The season number survives in every row; the reset touches the rewards and the last
        // active league.
        EXPECT_NE(text.find("\"leagueSeasonNumber\":3"), std::string::npos) << text;
    }
}

TEST_F(ServicesLeague, FreshInstallSavesAnEmptyRecord) {
    Services::PreferenceManager& prefs = MakeManager();
    LeagueRewardRestorationVersionHandler handler;
    // No record has been saved before this, and the previous version is 0, so the handler has to
    // create the record itself.
    handler.Execute({Module::General::VersionComparisonResult::Upgrade, 1004000, 0});
    handler.Construct(prefs);
    auto saved = prefs.LoadValue<LeagueProgressSaveData>();
    // The list is present but empty, unlike in a default record, where it is absent. The presence
    // of the value shows that the handler wrote it.
    ASSERT_TRUE(saved->RewardDatas().has_value());
    EXPECT_TRUE(saved->RewardDatas()->empty());
    EXPECT_EQ(saved->LastActiveLeague(), T::None);
    EXPECT_FALSE(Stored(Services::SaveKeys::LeagueProgressSaveData).empty());
}

TEST_F(ServicesLeague, StageKeys) {
    LeagueReward stage;
    stage.SetBattlePassName("Season1");
    stage.GenerateKey();
    // The pattern is that of a random UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    EXPECT_TRUE(std::regex_match(
        stage.KeyName(),
        std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    const std::string key = stage.KeyName();
    // Generating again keeps an existing key. Saved progress can refer to a stage by its key, so a
    // new one would break the link.
    stage.GenerateKey();
    EXPECT_EQ(stage.KeyName(), key);
    // The stage key joins the battle pass name and the key with an underscore, so it depends on
    // both.
    EXPECT_EQ(stage.StageKey(), "Season1_" + key);
}

// The shipped league table and first season fit together.
TEST_F(ServicesLeague, SettingsDataIsConsistent) {
    auto leagues = engine::Assets::Load<LeagueProgressInstaller>("LeagueProgressInstaller");
    auto seasons = engine::Assets::Load<BattlePassSeasonsManager>("BattlePassSeasonsManager");
    ASSERT_NE(leagues, nullptr);
    ASSERT_NE(seasons, nullptr);
    const Progress& table = leagues->leagueProgress;
    const auto reachable = table.AccessLeagueDatas();
    // Equal sizes mean that the shipped maximum league hides no row of the table.
    ASSERT_EQ(reachable.size(), table.leagueDatas.size());
    EXPECT_EQ(table.GetLeagueTypeByCups(0), T::Wooden);
    // Starts at 1 because each row is compared with the one before it. The numeric value of a
    // league must equal its row, and the thresholds must rise strictly.
    for (size_t i = 1; i < reachable.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(reachable[i].key), i);
        EXPECT_GT(reachable[i].value.LeagueScoreMaxValue(),
                  reachable[i - 1].value.LeagueScoreMaxValue());
    }
    EXPECT_GT(table.HiddenLeagueData().LeagueScoreMaxValue(),
              table.GetNeededCupsOfLastAccessLeague());

    BattlePassSettings* active = seasons->battlePassSeasons.ActiveBattlePass();
    // The pointer and the stage list are asserted first, since the code below uses them and an
    // empty list would let the loop pass without checking anything.
    ASSERT_NE(active, nullptr);
    ASSERT_FALSE(active->Stages().empty());
    std::set<std::string> keys;
    // Starts below zero, so a first stage that needs 0 points is still accepted as rising.
    int32_t previous = -1;
    for (const auto& stage : active->Stages()) {
        ASSERT_NE(dynamic_cast<LeagueReward*>(stage.get()), nullptr);
        EXPECT_GT(stage->NeededScore(), previous);
        // A stage that needs more than the last league's cups would lie beyond the end of the
        // league table.
        EXPECT_LE(stage->NeededScore(), table.GetNeededCupsOfLastAccessLeague());
        previous = stage->NeededScore();
        // The insertion reports false for a key already in the set, so a duplicated stage key
        // fails here and is named in the message.
        EXPECT_TRUE(keys.insert(stage->StageKey()).second) << stage->StageKey();
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Brawnex::League
