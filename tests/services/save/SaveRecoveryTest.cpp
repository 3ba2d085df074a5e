// Hostile and damaged saves as the game meets them at start-up: whatever the
// game cannot use is kept (a "<key>.unreadable" copy), the error names the key,
// the service gets its default, and every other record survives.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/StoreBackup.h"
#include "services/economy/CurrencyService.h"
#include "services/economy/StoreData.h"
#include "services/save/PreferenceManager.h"
#include "services/save/SaveKeys.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/support/services/SaveFixture.h"

namespace Brawnex::Services {
namespace {

using Currency::CurrencyService;
using Currency::CurrencyType;

// The SQL in the row test and the expected log texts spell this key out as a literal, so a change
// here has to be repeated there.
constexpr const char* kCoins = "Currency_Coins";

/// `text` with the number of member `field` replaced by `raw`.
std::string WithField(std::string text, const std::string& field, const std::string& raw) {
    // The closing quote and colon are part of the search, so "value" does not stop at "valueMax".
    // A space before the colon would hide the member.
    const std::string member = "\"" + field + "\":";
    const size_t start = text.find(member);
    // Without the member the text comes back unchanged, and a case built on it would then store a
    // sound record.
    if (start == std::string::npos) return text;
    const size_t from = start + member.size();
    // The old value ends at the next comma or closing brace, which holds for plain numbers but not
    // for strings or lists containing those characters. With raw 1e39, {"value":250,"a":1} becomes
    // {"value":1e39,"a":1}.
    const size_t to = text.find_first_of(",}", from);
    return text.replace(from, to - from, raw);
}

// Shared script for the damage tests: a first run leaves known progress, the test damages what was
// stored, and a further run shows what survived. The gems and the free spin are left undamaged, so
// they reveal any loss that spreads beyond the coins.
class ServicesSaveRecovery : public test::SaveFixture {
protected:
    // A first run's progress: 250 coins, 12 gems and a spent free spin.
    void PlayFirstRun() {
        PreferenceManager& prefs = MakeManager();
        CurrencyService currencies(prefs);
        currencies.AddCurrencyValue({{CurrencyType::Coins, 250.0f}, {CurrencyType::Gems, 12.0f}});
        auto store = prefs.LoadValue<StoreData>();
        store->SetFreeSpinCount(0);
        // The changed store record has to be passed to SaveValue here, while the coins and gems
        // are saved through the currency service.
        prefs.SaveValue(store);
        Restart();
    }

    // The next run loads everything and earns 5 coins; then the game restarts
    // and `coins` must be what the run left.
    void PlayRunThatEarnsFiveCoins(float coins) {
        {
            // The inner scope ends the currency service, which was built on this manager, before
            // the restart.
            PreferenceManager& prefs = MakeManager();
            CurrencyService currencies(prefs);
            EXPECT_EQ(currencies.GetCurrencyValue(CurrencyType::Gems), 12.0f);
            EXPECT_EQ(prefs.LoadValue<StoreData>()->FreeSpinCount(), 0);
            // The coins are not checked before this, as their start depends on the damage: a
            // default of 0 leads to 5, a restored 250 leads to 255.
            currencies.AddCurrencyValue({{CurrencyType::Coins, 5.0f}});
        }
        Restart();
        PreferenceManager& prefs = MakeManager();
        CurrencyService currencies(prefs);
        // Read by a fresh manager after a restart, so this sees what reached the store and not
        // what the earlier run held in memory.
        EXPECT_EQ(currencies.GetCurrencyValue(CurrencyType::Coins), coins);
        EXPECT_EQ(currencies.GetCurrencyValue(CurrencyType::Gems), 12.0f);
        EXPECT_EQ(Stored(SaveKeys::KeysList).find(".unreadable"), std::string::npos);
    }
};

struct HostileText {
    const char* name;
    // From the text the first run stored under the coins key.
    std::function<std::string(const std::string& coinsText)> make;
    // Looked for together with the key name, so a case fails if the record is refused for some
    // other reason.
    const char* reason;
};
// GoogleTest finds this overload through the namespace of the type. Without it, a failing case
// would be printed as raw bytes.
void PrintTo(const HostileText& c, std::ostream* os) {
    *os << c.name;
}

class ServicesSaveRecoveryText : public ServicesSaveRecovery,
                                 public ::testing::WithParamInterface<HostileText> {};

TEST_P(ServicesSaveRecoveryText, TextIsKeptAndTheDefaultTakesItsPlace) {
    PlayFirstRun();
    // Built from the text the first run really stored, so most cases differ from a sound record in
    // a single detail.
    const std::string hostile = GetParam().make(Stored(kCoins));
    engine::PlayerPrefs::SetString(kCoins, hostile);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    Restart();

    // The unusable record gives way to a default of 0 coins, and the run adds 5. The 250 from the
    // first run must not come back.
    PlayRunThatEarnsFiveCoins(5.0f);
    // Compared after another full run and restart, so the copy must be exact and must also outlast
    // the saving of the new coins record.
    EXPECT_EQ(Stored(std::string(kCoins) + ".unreadable"), hostile);
    EXPECT_TRUE(LoggedErrorWith({"under key \"Currency_Coins\"", GetParam().reason}))
        << ::testing::PrintToString(log().Texts(engine::LogLevel::Error));
}

// The numeric cases sit on different limits: 1e39 is valid JSON but above the largest float, about
// 3.4e38; 2147483647 fits 32 bits but not 0 to 255; 9 is inside that range but names no member.
INSTANTIATE_TEST_SUITE_P(
    Save, ServicesSaveRecoveryText,
    ::testing::Values(
        HostileText{"DeepListForANumber",
                    [](const std::string& text) {
                        // The brackets balance, so the text is well formed. A reader that recursed
                        // once per bracket would go 100000 calls deep.
                        return WithField(text, "value",
                                         std::string(100000, '[') + std::string(100000, ']'));
                    },
                    "field \"value\": expected a number, found a list"},
        HostileText{"FloatOutOfRange",
                    [](const std::string& text) { return WithField(text, "value", "1e39"); },
                    "the number 1e+39 is too large for a float"},
        HostileText{
            "InfiniteCoins",
            [](const std::string& text) { return WithField(text, "value", "\"Infinity\""); },
            "expected a finite number, found \"Infinity\""},
        HostileText{"NaNMaximum",
                    [](const std::string& text) { return WithField(text, "valueMax", "\"NaN\""); },
                    "field \"valueMax\": expected a finite number"},
        HostileText{
            "CurrencyTypeOutOfRange",
            [](const std::string& text) { return WithField(text, "currencyType", "2147483647"); },
            "expected an integer from 0 to 255, found 2147483647"},
        HostileText{"CurrencyTypeNoMember",
                    [](const std::string& text) { return WithField(text, "currencyType", "9"); },
                    "field \"currencyType\": 9 is not a member of"},
        HostileText{"LongerThanARecordMayBe",
                    [](const std::string& text) {
                        // Drops the final brace, adds a padding member and closes the object
                        // again. The result is still valid JSON, and the padding alone fills the
                        // limit, so length is the only thing wrong.
                        return text.substr(0, text.size() - 1) + ",\"pad\":\"" +
                               std::string(PreferenceManager::kMaxRecordBytes, 'x') + "\"}";
                    },
                    "more than the 1048576 a record may hold"},
        HostileText{"RecordOfAnotherType",
                    [](const std::string&) {
                        // This text is a sound record, only stored under the wrong key, so the
                        // type check has to catch it and not the parser.
                        return engine::PlayerPrefs::GetString(SaveKeys::StoreData, "");
                    },
                    "it holds a Brawnex.StoreData, not the Brawnex.Currency.SecureCurrency its "
                    "caller expects"}),
    [](const auto& info) { return std::string(info.param.name); });

// What would be unreadable at the next start is not written: the stored text stays.
TEST_F(ServicesSaveRecovery, ARecordTooLongToReadBackIsNotWritten) {
    PreferenceManager& prefs = MakeManager();
    prefs.SaveValue(SaveKeys::PlayerNickname, std::make_shared<std::string>("Kim"));
    const std::string before = Stored(SaveKeys::PlayerNickname);
    // The characters alone equal the limit of 1048576, so the quotes JSON puts around them already
    // push the record over it.
    prefs.SaveValue(SaveKeys::PlayerNickname,
                    std::make_shared<std::string>(PreferenceManager::kMaxRecordBytes, 'x'));
    EXPECT_EQ(Stored(SaveKeys::PlayerNickname), before);
    EXPECT_TRUE(
        LoggedErrorWith({"under key \"PlayerNickname\" could not be written",
                         "more than the 1048576 a record may hold", "the stored text is kept"}));
}

// A row the store itself cannot read reaches the game as a missing record; its
// bytes are kept the same way.
struct HostileRow {
    const char* name;
    // The SET part of an UPDATE that the test limits to the coins row.
    const char* sql;
    // Expected copy; empty: the text the first run stored.
    const char* copy;
    const char* reason;
};
void PrintTo(const HostileRow& c, std::ostream* os) {
    *os << c.name;
}

class ServicesSaveRecoveryRow : public ServicesSaveRecovery,
                                public ::testing::WithParamInterface<HostileRow> {};

TEST_P(ServicesSaveRecoveryRow, RowIsKeptAndTheDefaultTakesItsPlace) {
    PlayFirstRun();
    const std::string coinsText = Stored(kCoins);
    // The row is edited behind the store's back, so the store is closed first and opened again
    // afterwards to meet the changed row.
    CloseStore();
    engine::test::RawExec(StorePath(), std::string("UPDATE prefs SET ") + GetParam().sql +
                                           " WHERE key = 'Currency_Coins'");
    OpenStore();
    // Checked before a manager exists: this error comes from the store, which puts the key in
    // single quotes, whereas the manager's errors use double quotes.
    EXPECT_TRUE(LoggedErrorWith({"for key 'Currency_Coins'", GetParam().reason}))
        << ::testing::PrintToString(log().Texts(engine::LogLevel::Error));

    PlayRunThatEarnsFiveCoins(5.0f);
    const std::string copy = *GetParam().copy ? GetParam().copy : coinsText;
    EXPECT_EQ(Stored(std::string(kCoins) + ".unreadable"), copy);
}

// The first three cases change the kind or the storage type but not the characters, so the copy
// equals the original text. The last one overwrites the value, so only 12345 is left to keep.
INSTANTIATE_TEST_SUITE_P(
    Save, ServicesSaveRecoveryRow,
    ::testing::Values(
        HostileRow{"TextAsInteger", "kind = 2", "", "an integer holds a text"},
        HostileRow{"UnknownKind", "kind = 7", "", "its kind 7 is unknown"},
        HostileRow{"BinaryValue", "value = CAST(value AS BLOB)", "", "a text holds binary data"},
        HostileRow{"IntegerForText", "value = 12345", "12345", "a text holds an integer"}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged, newer or read-only store file as the game meets it: the profile
// still shows, from the last good copy or read in place.
struct HostileFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
    const char* logged;
    // Takes the owner's write permission from the folder before the store opens, so no file can be
    // created or renamed in it.
    bool lockFolder;
    // Picks the expected outcome: with saving off the store is read-only, no file is set aside,
    // and the 5 earned coins are gone after the restart, leaving 250 instead of 255.
    bool savingOff;
};
void PrintTo(const HostileFile& c, std::ostream* os) {
    *os << c.name;
}

class ServicesSaveRecoveryFile : public ServicesSaveRecovery,
                                 public ::testing::WithParamInterface<HostileFile> {};

TEST_P(ServicesSaveRecoveryFile, TheProfileStillShows) {
    PlayFirstRun();  // this run's start copied the first run's progress
    CloseStore();
    const std::filesystem::path folder = StorePath().parent_path();
    GetParam().apply(StorePath());
    {
        // Lives until the end of the block, so opening, playing and giving the permission back all
        // happen under it. Permission bits do not hold back a root user.
        engine::test::ScopedUnprivileged user(folder);
        if (GetParam().lockFolder)
            std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
        OpenStore();
        EXPECT_TRUE(LoggedErrorWith({GetParam().logged}))
            << ::testing::PrintToString(log().Texts(engine::LogLevel::Error));
        EXPECT_EQ(engine::PlayerPrefs::Store()->IsReadOnly(), GetParam().savingOff);
        // The damaged file is kept aside; one read in place is left alone.
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // The -wal and -shm companions are left out, so a damaged store set aside together
            // with them still counts as one.
            aside += name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") &&
                     !name.ends_with("-shm");
        }
        EXPECT_EQ(aside, GetParam().savingOff ? 0 : 1);
        // Earned coins are kept when saving works, shown for this run only when not.
        PlayRunThatEarnsFiveCoins(GetParam().savingOff ? 250.0f : 255.0f);
        CloseStore();
        // Runs for every case and changes nothing where the permission was never removed. Without
        // it, the files in a locked folder could not be deleted.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

// The first two cases ruin the file itself, so a good copy must replace it. The other two leave
// the data whole: one only changes the version number SQLite keeps for the application, and the
// last has an empty apply because lockFolder does the work.
INSTANTIATE_TEST_SUITE_P(
    Save, ServicesSaveRecoveryFile,
    ::testing::Values(HostileFile{"Truncated",
                                  [](const std::filesystem::path& path) {
                                      std::filesystem::resize_file(
                                          path, std::filesystem::file_size(path) / 2);
                                  },
                                  "restored from the last good copy", false, false},
                      HostileFile{"Overwritten",
                                  [](const std::filesystem::path& path) {
                                      engine::test::WriteBytes(path, "not a store");
                                  },
                                  "restored from the last good copy", false, false},
                      HostileFile{"NewerSchema",
                                  [](const std::filesystem::path& path) {
                                      engine::test::RawExec(path, "PRAGMA user_version = 3");
                                  },
                                  "nothing is saved until the game is updated", false, true},
                      HostileFile{"ReadOnlyFolder", [](const std::filesystem::path&) {},
                                  "its values are shown but saving is off", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Brawnex::Services
