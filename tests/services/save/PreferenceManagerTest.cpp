#include "services/save/PreferenceManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>

#include "engine/core/Application.h"
#include "services/economy/CurrencyService.h"
#include "services/economy/StoreData.h"
#include "services/league/LeagueProgressSaveData.h"
#include "services/save/SaveKeys.h"
#include "services/save/WorkingThreadExecuter.h"
#include "tests/support/services/SaveFixture.h"

namespace Brawnex::Services {
namespace {

using Currency::CurrencyService;
using Currency::CurrencyType;
using League::LeagueProgressSaveData;

class ServicesPreferenceManager : public test::SaveFixture,
                                  public ::testing::WithParamInterface<bool> {};

std::vector<std::string> KeysIn(PreferenceManager& prefs, const std::string& text) {
    std::vector<std::string> keys;
    if (auto* serializer = prefs.GetComponent<JSONSerializer>())
        if (auto read = serializer->Deserialize<std::vector<std::string>>(text)) keys = *read;
    return keys;
}

// First start with an empty store, then a restart: every default is written
// under its key at once, listed in "KeysList", and read back as the same values.
TEST_P(ServicesPreferenceManager, FreshStoreWritesEveryDefaultAndARestartReadsThemBack) {
    const std::vector<std::string> expected = {
        "Currency_Gems",         "Currency_Cups",     "Currency_Tickets",
        "Currency_Coins",        SaveKeys::StoreData, SaveKeys::LeagueProgressSaveData,
        SaveKeys::PlayerNickname};
    {
        PreferenceManager& prefs = MakeManager(GetParam());
        CurrencyService currencies(prefs);
        auto store = prefs.LoadValue<StoreData>();
        auto league = prefs.LoadValue<LeagueProgressSaveData>();
        auto nickname =
            prefs.LoadValue(SaveKeys::PlayerNickname, std::make_shared<std::string>("Player"));
        for (const std::string& key : expected) EXPECT_FALSE(Stored(key).empty()) << key;
        EXPECT_EQ(KeysIn(prefs, Stored(SaveKeys::KeysList)), expected);

        currencies.AddCurrencyValue({{CurrencyType::Coins, 25.5f}});
        league->SetLeagueSeasonNumber(2);
        league->SetRewardDatas(std::vector<LeagueProgressSaveData::RewardData>{
            {"Season1_abc", 50, true}, {"Season1_def", 100, false}});
        prefs.SaveValue(league);
        store->SetFreeSpinCount(0);
        prefs.SaveValue(store);
    }
    engine::Object::Destroy(engine::GameObject::Find("PreferenceManager"));
    RunFrames(1);
    OpenStore();

    PreferenceManager& prefs = MakeManager(GetParam());
    CurrencyService currencies(prefs);
    EXPECT_EQ(currencies.GetCurrencyValue(CurrencyType::Coins), 25.5f);
    EXPECT_EQ(currencies.GetCurrencyValue(CurrencyType::Gems), 0.0f);
    auto league = prefs.LoadValue<LeagueProgressSaveData>();
    EXPECT_EQ(league->LeagueSeasonNumber(), 2);
    EXPECT_EQ(league->LastActiveLeague(), League::LeagueType::Type::None);
    ASSERT_TRUE(league->RewardDatas().has_value());
    ASSERT_EQ(league->RewardDatas()->size(), 2u);
    EXPECT_EQ((*league->RewardDatas())[0].RewardName(), "Season1_abc");
    EXPECT_TRUE((*league->RewardDatas())[0].IsRewardSeen());
    EXPECT_FALSE((*league->RewardDatas())[1].IsRewardGetted());
    auto store = prefs.LoadValue<StoreData>();
    EXPECT_EQ(store->FreeSpinCount(), 0);
    EXPECT_EQ(store->AdsSpinCount(), StoreData::ADS_SPIN_STARTER_COUNT_MAX);
    EXPECT_EQ(*prefs.LoadValue(SaveKeys::PlayerNickname, std::make_shared<std::string>("x")),
              "Player");
    EXPECT_EQ(KeysIn(prefs, Stored(SaveKeys::KeysList)), expected);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothAdapters, ServicesPreferenceManager, ::testing::Bool(),
                         [](const auto& info) {
                             return info.param ? "ObjectTypes" : "Polymorphic";
                         });

class ServicesPreferenceManagerRules : public test::SaveFixture {};

TEST_F(ServicesPreferenceManagerRules, LoadsShareTheCachedObjectAndNestedTypesJoinWithPlus) {
    PreferenceManager& prefs = MakeManager();
    auto a = prefs.LoadValue<StoreData>();
    auto b = prefs.LoadValue<StoreData>();
    EXPECT_EQ(a, b);
    b->SetFreeSpinCount(7);
    prefs.SaveValue(a);
    EXPECT_NE(Stored(SaveKeys::StoreData).find("\"FreeSpinCount\":7"), std::string::npos);

    prefs.SaveValue(std::make_shared<LeagueProgressSaveData::RewardData>("k", 1, true));
    EXPECT_FALSE(Stored("Brawnex.League.LeagueProgressSaveData+RewardData").empty());
}

TEST_F(ServicesPreferenceManagerRules, ARecordOfAnotherTypeIsLeftInPlace) {
    PreferenceManager& prefs = MakeManager();
    prefs.SaveValue("Currency_Gems", std::make_shared<StoreData>());
    const std::string before = Stored("Currency_Gems");
    auto holder = std::make_shared<Currency::SecureCurrency>(CurrencyType::Gems, 3.0f);
    EXPECT_EQ(prefs.LoadValue("Currency_Gems", holder), holder);
    EXPECT_EQ(Stored("Currency_Gems"), before);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Currency_Gems.unreadable"));
}

// A text that cannot be read is kept under "<key>.unreadable" before the
// default replaces it, and the error names the key.
TEST_F(ServicesPreferenceManagerRules, UnreadableRecordIsKeptUnderItsBackupKey) {
    const std::string broken[] = {"{\"$type\": \"Brawnex.Gone.Record, Brawnex\", \"value\": 5}",
                                  "{not json"};
    engine::PlayerPrefs::SetString("Currency_Gems", broken[0]);
    engine::PlayerPrefs::SetString("Currency_Coins", broken[1]);
    engine::PlayerPrefs::SetString(SaveKeys::KeysList, "[\"Currency_Gems\",\"Currency_Coins\"]");

    PreferenceManager& prefs = MakeManager();
    CurrencyService currencies(prefs);
    EXPECT_EQ(currencies.GetCurrencyValue(CurrencyType::Gems), 0.0f);
    EXPECT_EQ(Stored("Currency_Gems.unreadable"), broken[0]);
    EXPECT_EQ(Stored("Currency_Coins.unreadable"), broken[1]);
    EXPECT_TRUE(LoggedError("under key \"Currency_Gems\""));
    EXPECT_TRUE(LoggedError("under key \"Currency_Coins\""));
    EXPECT_NE(Stored("Currency_Gems").find("Brawnex.Currency.SecureCurrency"), std::string::npos);
    // The backups are not records of the manager.
    EXPECT_EQ(Stored(SaveKeys::KeysList).find(".unreadable"), std::string::npos);
}

// A key list that cannot be read loses no record: each is still found when
// its service loads it, and the old list is kept.
TEST_F(ServicesPreferenceManagerRules, UnreadableKeyListStillFindsTheStoredRecords) {
    {
        PreferenceManager& prefs = MakeManager();
        prefs.LoadValue<StoreData>()->SetFreeSpinCount(0);
        prefs.SaveValue(prefs.LoadValue<StoreData>());
    }
    engine::Object::Destroy(engine::GameObject::Find("PreferenceManager"));
    RunFrames(1);
    engine::PlayerPrefs::SetString(SaveKeys::KeysList, "[broken");

    PreferenceManager& prefs = MakeManager();
    EXPECT_EQ(prefs.LoadValue<StoreData>()->FreeSpinCount(), 0);
    prefs.EmergencySave();
    EXPECT_EQ(Stored("KeysList.unreadable"), "[broken");
    EXPECT_NE(Stored(SaveKeys::KeysList).find(SaveKeys::StoreData), std::string::npos);
}

TEST_F(ServicesPreferenceManagerRules, PauseAndQuitRewriteTheKeyListAndFlush) {
    PreferenceManager& prefs = MakeManager();
    prefs.LoadValue<StoreData>();
    engine::PlayerPrefs::DeleteKey(SaveKeys::KeysList);
    engine::PlayerPrefs::Save();
    engine::Application::NotifyPause(true);
    OpenStore();  // only what was flushed survives
    EXPECT_FALSE(Stored(SaveKeys::KeysList).empty());

    engine::PlayerPrefs::DeleteKey(SaveKeys::KeysList);
    engine::PlayerPrefs::Save();
    engine::Application::Quit();
    OpenStore();
    EXPECT_FALSE(Stored(SaveKeys::KeysList).empty());
}

/// The transactions committed to the store's write-ahead log in its current
/// generation (the log restarts, with new salts, once it was checkpointed).
struct WalCommits {
    uint32_t salt = 0;
    int commits = 0;

    /// Transactions committed from `earlier` to this reading of the log.
    int Since(const WalCommits& earlier) const {
        return salt == earlier.salt ? commits - earlier.commits : commits;
    }
};

WalCommits ReadWalCommits(const std::filesystem::path& store) {
    std::ifstream wal(store.string() + "-wal", std::ios::binary);
    auto word = [](const unsigned char* p) {
        return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
    };
    WalCommits out;
    unsigned char header[32];
    if (!wal.read(reinterpret_cast<char*>(header), sizeof(header))) return out;
    out.salt = word(header + 16);
    const uint32_t pageSize = word(header + 8);
    std::vector<char> page(pageSize);
    unsigned char frame[24];
    while (wal.read(reinterpret_cast<char*>(frame), sizeof(frame)) &&
           wal.read(page.data(), pageSize)) {
        if (word(frame + 8) != word(header + 16) || word(frame + 12) != word(header + 20)) break;
        if (word(frame + 4) != 0) ++out.commits;  // the database size, set on a commit frame
    }
    return out;
}

TEST_F(ServicesPreferenceManagerRules, SaveValueCommitsTheKeyListAndTheRecordTogether) {
    PreferenceManager& prefs = MakeManager();
    prefs.LoadValue<StoreData>();
    // A new key: both the key list and the record change.
    const WalCommits before = ReadWalCommits(StorePath());
    prefs.SaveValue("SecondStore", std::make_shared<StoreData>());
    EXPECT_EQ(ReadWalCommits(StorePath()).Since(before), 1);
    OpenStore();
    EXPECT_NE(Stored(SaveKeys::KeysList).find("SecondStore"), std::string::npos);
    EXPECT_FALSE(Stored("SecondStore").empty());
}

TEST_F(ServicesPreferenceManagerRules, MisuseIsLoggedAndWritesNothing) {
    engine::GameObject* go = engine::GameObject::Create("Bare");
    auto* prefs = go->AddComponent<PreferenceManager>();
    prefs->SaveValue("Empty", std::shared_ptr<StoreData>());
    EXPECT_TRUE(LoggedError("has no JSON serializer"));
    EXPECT_TRUE(LoggedError("an empty value cannot be saved"));
    struct Unregistered {
        int x = 0;
    };
    prefs->SaveValue("Other", std::make_shared<Unregistered>());
    EXPECT_TRUE(LoggedError("not of a known record type"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Empty"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Other"));
    // An empty default is returned as it is and saves nothing.
    EXPECT_EQ(prefs->LoadValue("Empty", std::shared_ptr<StoreData>()), nullptr);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Empty"));
}

TEST_F(ServicesPreferenceManagerRules, WorkerStartsAtFirstUseAndStaysIdleWithoutTicks) {
    PreferenceManager& prefs = MakeManager();
    prefs.Tick();  // before first use the tick does nothing
    EXPECT_EQ(prefs.Worker(), nullptr);
    prefs.LoadValue<StoreData>();
    ASSERT_NE(prefs.Worker(), nullptr);
    RunFrames(5);  // the frame loop does not drive the background path
    EXPECT_EQ(prefs.Worker()->Pending(), 0u);
    EXPECT_EQ(prefs.HandedBack(), 0u);
    prefs.Worker()->Enqueue(nullptr);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "ExternalThreadExecutor: cannot run null action"));
}

// Driven, the background path writes the key list through the manager's own
// hand-back queue, which the next tick runs on the main thread; a failing
// worker action does not stop the worker and is reported there too.
TEST_F(ServicesPreferenceManagerRules, BackgroundPathHandsItsWritesBackThroughItsOwnQueue) {
    PreferenceManager& prefs = MakeManager();
    prefs.LoadValue<StoreData>();
    prefs.Worker()->Enqueue([] { throw std::runtime_error("worker failure"); });
    engine::PlayerPrefs::DeleteKey(SaveKeys::KeysList);

    prefs.Tick();  // the periodic calls fire on their first tick
    for (int i = 0; i < 200 && !engine::PlayerPrefs::HasKey(SaveKeys::KeysList); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        prefs.Tick();
    }
    EXPECT_FALSE(Stored(SaveKeys::KeysList).empty());
    EXPECT_TRUE(prefs.Worker()->LastException() != nullptr);
    // The failure reaches the log on the main thread (the library's log
    // wrapper is silent in the game, so only its hand-back is checked here).
    EXPECT_EQ(prefs.HandedBack(), 0u);
}

}  // namespace
}  // namespace Brawnex::Services
