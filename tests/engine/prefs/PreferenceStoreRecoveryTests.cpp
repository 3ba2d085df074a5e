// Unreadable files moved aside with their bytes kept and replaced by the last
// good copy, files read in place that may not be written, and saves that fail
// while another connection holds the file.

#include <chrono>
#include <functional>
#include <random>

#include <gmock/gmock.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/StoreBackup.h"
#include "engine/prefs/StoreFiles.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Names the store moved aside, without their companions.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    // Matches the fixed prefix and drops the three companion suffixes, so a file moved aside
    // together with its -wal counts once.
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm") && !name.ends_with("-journal"))
            out.push_back(entry.path());
    }
    // Directory iteration has no defined order, so the paths are sorted as text. That is not
    // counter order: a name ending in "-10" sorts before one ending in "-2".
    std::sort(out.begin(), out.end());
    return out;
}

// Saves strings of 1000 equal letters and closes the store on return. The letter follows the index
// (slot/1 is all 'b', slot/2 all 'c'), and later checks rely on that. A failed ASSERT here ends
// only this helper, not the calling test.
void MakeStore(const fs::path& path, int keys) {
    PreferenceStore store(path);
    for (int i = 0; i < keys; ++i)
        store.SetString(fmt::format("slot/{}", i),
                        std::string(1000, static_cast<char>('a' + i % 26)));
    ASSERT_TRUE(store.Save());
}

// One way to spoil the file at a path. `reason` must match the log text in parentheses exactly.
struct UnreadableCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
};

class PrefsUnreadableFileTest : public PrefsTempDirTest,
                                public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(PrefsUnreadableFileTest, FileIsMovedAsideWithItsBytesAndAFreshStoreTakesItsPlace) {
    GetParam().make(path_);
    const std::string staleWal = "left over from the unreadable file";
    // The log beside the bad file has to move with it, byte for byte; if it stayed, it would lie
    // next to the fresh database that takes over the path.
    WriteBytes(StoreFiles::WithSuffix(path_, "-wal"), staleWal);
    const std::string original = ReadBytes(path_);
    ASSERT_FALSE(original.empty());

    {
        PreferenceStore store(path_);
        ASSERT_TRUE(store.IsOpen());
        EXPECT_FALSE(store.HasKey("slot/0"));

        const auto aside = AsideFiles(dir_);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_THAT(aside[0].filename().string(),
                    ::testing::MatchesRegex(R"(prefs\.db\.corrupt-[0-9]{8}T[0-9]{6}Z)"));
        EXPECT_EQ(ReadBytes(aside[0]), original);
        EXPECT_EQ(ReadBytes(StoreFiles::WithSuffix(aside[0], "-wal")), staleWal);
        // The whole list is compared, so a second error during opening fails the test as well.
        EXPECT_EQ(log().Texts(LogLevel::Error),
                  std::vector<std::string>{
                      fmt::format("Preference store at {} is unreadable ({}); moved aside to {}.",
                                  path_.string(), GetParam().reason, aside[0].string())});

        store.SetString("profile", "fresh");
        ASSERT_TRUE(store.Save());
    }
    log().Clear();
    PreferenceStore reopened(path_);
    EXPECT_EQ(reopened.GetString("profile"), "fresh");
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(AsideFiles(dir_).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsUnreadableFileTest,
    ::testing::Values(
        UnreadableCase{"RandomBytes",
                       [](const fs::path& path) {
                           std::mt19937 random(7);
                           std::string bytes(8192, '\0');
                           for (char& c : bytes) c = static_cast<char>(random());
                           WriteBytes(path, bytes);
                       },
                       "file is not a database"},
        UnreadableCase{"TextFile",
                       [](const fs::path& path) { WriteBytes(path, "coins=100\nname=Kim\n"); },
                       "file is not a database"},
        UnreadableCase{"OtherDatabase",
                       [](const fs::path& path) {
                           // A healthy SQLite file, so only its contents can tell the store that
                           // it belongs to something else. Its user_version stays at the default
                           // of 0.
                           RawExec(path, "CREATE TABLE scores(x); INSERT INTO scores VALUES(1);");
                       },
                       "it is an SQLite database of another kind"},
        UnreadableCase{"OtherColumns",
                       [](const fs::path& path) {
                           // user_version 1 is the store's current schema number, so the version
                           // raises no objection and only the columns give the file away.
                           RawExec(path, "CREATE TABLE prefs(k, v); PRAGMA user_version=1;");
                       },
                       "it has no prefs table with key, kind and value columns"},
        UnreadableCase{"Truncated",
                       [](const fs::path& path) {
                           // The values spread over many pages, so cutting the file in half loses
                           // data but leaves the header in place. SQLite still takes it for a
                           // database, hence a different reason than for random bytes.
                           MakeStore(path, 200);
                           fs::remove(StoreBackup::PathFor(path));  // no copy to restore
                           fs::resize_file(path, fs::file_size(path) / 2);
                       },
                       "database disk image is malformed"}),
    [](const auto& info) { return std::string(info.param.name); });

// The time is passed in, so names can be checked exactly: 7h + 8min + 9s gives T070809Z, each part
// padded to two digits. Each step then occupies the name just returned and expects the next one:
// no counter, then -1, then -2.
TEST(PrefsAsidePathTest, StampsUtcTimeAndNeverReusesAName) {
    const fs::path dir =
        fs::temp_directory_path() / fmt::format("brawler-prefs-aside-{}", getpid());
    fs::create_directories(dir);
    const fs::path store = dir / "prefs.db";
    const auto when = std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + 7h + 8min + 9s;

    EXPECT_EQ(StoreFiles::AsidePath(store, when), dir / "prefs.db.corrupt-20240305T070809Z");
    WriteBytes(dir / "prefs.db.corrupt-20240305T070809Z", "first");
    EXPECT_EQ(StoreFiles::AsidePath(store, when), dir / "prefs.db.corrupt-20240305T070809Z-1");
    // A companion alone also takes the name.
    WriteBytes(dir / "prefs.db.corrupt-20240305T070809Z-1-wal", "second");
    EXPECT_EQ(StoreFiles::AsidePath(store, when), dir / "prefs.db.corrupt-20240305T070809Z-2");
    fs::remove_all(dir);
}

using PrefsRecoveryTest = PrefsTempDirTest;

// Thirteen files compete for five places: two prepared ones and eleven moved aside in the loop.
// Those of rounds 7 to 11 must survive, even where names share a stamp and differ only in the
// counter.
TEST_F(PrefsRecoveryTest, TheFiveNewestUnreadableFilesAreKept) {
    // Two from an earlier day, named as the store names them; the rest now,
    // within a second or two, so counters order them.
    WriteBytes(dir_ / "prefs.db.corrupt-20240101T000000Z", "old");
    WriteBytes(dir_ / "prefs.db.corrupt-20240101T000000Z-wal", "old log");
    WriteBytes(dir_ / "prefs.db.corrupt-20240102T000000Z", "older than today");
    for (int i = 1; i <= 11; ++i) {
        WriteBytes(path_, fmt::format("broken file {}", i));
        // A good copy left by the round before would be restored in place of the broken file. In a
        // round without one, fs::remove just returns false.
        fs::remove(StoreBackup::PathFor(path_));
        PreferenceStore store(path_);
        EXPECT_TRUE(store.IsOpen());
    }
    std::vector<std::string> kept;
    // Contents are compared instead of names, since the stamps depend on the clock. Sorted as
    // text, "broken file 10" comes before "broken file 7", as in the expected list.
    for (const auto& file : AsideFiles(dir_)) kept.push_back(ReadBytes(file));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"broken file 10", "broken file 11", "broken file 7",
                                              "broken file 8", "broken file 9"}));
    EXPECT_FALSE(fs::exists(dir_ / "prefs.db.corrupt-20240101T000000Z-wal"));
}

// One kind of damage to a closed store that has a good copy. `movedAside` is false where no file
// is left to move.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
    bool movedAside;
};

class PrefsLastGoodCopyTest : public PrefsTempDirTest,
                              public ::testing::WithParamInterface<Damage> {};

TEST_P(PrefsLastGoodCopyTest, DamagedFileIsReplacedByTheLastGoodCopy) {
    {
        // An interval of zero copies the file after every Save, so the copy holds all 200 keys.
        // The block closes the store before the damage is done.
        PreferenceStore store(path_, {.backupInterval = 0ms});
        for (int i = 0; i < 200; ++i) store.SetInt(fmt::format("slot/{}", i), i);
        ASSERT_TRUE(store.Save());
    }
    GetParam().apply(path_);

    PreferenceStore store(path_);
    ASSERT_TRUE(store.IsOpen());
    // The default of -1 tells a lost key from slot/0, whose real value is 0.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(store.GetInt(fmt::format("slot/{}", i), -1), i);
    const auto errors = log().Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Only the end of the message is compared, because its start depends on the kind of damage.
    EXPECT_THAT(errors[0], ::testing::EndsWith(fmt::format("restored from the last good copy {}.",
                                                           StoreBackup::PathFor(path_).string())));
    EXPECT_EQ(AsideFiles(dir_).size(), GetParam().movedAside ? 1u : 0u);
    store.SetInt("next", 2);
    EXPECT_TRUE(store.Save());
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsLastGoodCopyTest,
    ::testing::Values(
        Damage{"Truncated",
               [](const fs::path& path) { fs::resize_file(path, fs::file_size(path) / 2); }, true},
        Damage{"HeaderOverwritten",
               [](const fs::path& path) {
                   // An SQLite file starts with a 100-byte header. Only that is overwritten; the
                   // pages behind it and the file size stay the same.
                   std::string bytes = ReadBytes(path);
                   std::fill_n(bytes.begin(), 100, 'x');
                   WriteBytes(path, bytes);
               },
               true},
        Damage{"Emptied", [](const fs::path& path) { fs::resize_file(path, 0); }, true},
        Damage{"Missing", [](const fs::path& path) { StoreFiles::RemoveWithCompanions(path); },
               false}),
    [](const auto& info) { return std::string(info.param.name); });

// The log tells what happened: no restore is reported when the copy is unreadable too.
class PrefsBrokenCopyTest : public PrefsTempDirTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PrefsBrokenCopyTest, UnreadableLastGoodCopyGivesAFreshStore) {
    const bool missing = GetParam();
    MakeStore(path_, 3);
    if (missing) {
        StoreFiles::RemoveWithCompanions(path_);
    } else {
        WriteBytes(path_, "broken file");
    }
    // Written after MakeStore, whose store may have put a good copy of its own at this path.
    WriteBytes(StoreBackup::PathFor(path_), "broken copy");
    {
        PreferenceStore store(path_);
        ASSERT_TRUE(store.IsOpen());
        EXPECT_FALSE(store.HasKey("slot/0"));
        // The first half of the one expected message. at(0) needs the moved file to exist, so this
        // is built after the store has opened.
        const std::string found =
            missing ? fmt::format("Preference store at {} is missing", path_.string())
                    : fmt::format(
                          "Preference store at {} is unreadable (file is not a database); moved "
                          "aside to {}",
                          path_.string(), AsideFiles(dir_).at(0).string());
        EXPECT_EQ(log().Texts(LogLevel::Error),
                  std::vector<std::string>{fmt::format(
                      "{}; the last good copy {} is unreadable too (file is not a database); a "
                      "fresh store is started.",
                      found, StoreBackup::PathFor(path_).string())});
        store.SetInt("coins", 1);
        ASSERT_TRUE(store.Save());
    }
    ASSERT_EQ(AsideFiles(dir_).size(), missing ? 0u : 1u);
    if (!missing) {
        EXPECT_EQ(ReadBytes(AsideFiles(dir_)[0]), "broken file");
    }
    // The fresh store made a good copy of its own.
    EXPECT_NE(ReadBytes(StoreBackup::PathFor(path_)), "broken copy");
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsBrokenCopyTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Missing" : "Unreadable"; });

TEST_F(PrefsRecoveryTest, NewerSchemaIsReadInPlaceAndNeverWritten) {
    MakeStore(path_, 3);
    RawExec(path_, "PRAGMA user_version=2;");
    // With the copy gone, the check near the end can show that opening a newer file makes no copy
    // of it either.
    StoreFiles::RemoveWithCompanions(StoreBackup::PathFor(path_));
    const std::string original = ReadBytes(path_);
    {
        PreferenceStore store(path_);
        ASSERT_TRUE(store.IsOpen());
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_EQ(store.GetString("slot/2"), std::string(1000, 'c'));
        EXPECT_EQ(log().Texts(LogLevel::Error),
                  std::vector<std::string>{fmt::format(
                      "Preference store at {} was written by a newer version of the game (its "
                      "schema version 2 is newer than 1); its values are used but nothing is "
                      "saved until the game is updated.",
                      path_.string())});
        // The change is accepted in memory and read back, though Save refuses it. The error count
        // stays at 1: the refusal adds no message to the one given on opening.
        store.SetString("slot/0", "changed");
        EXPECT_EQ(store.GetString("slot/0"), "changed");
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    }
    EXPECT_EQ(ReadBytes(path_), original);
    EXPECT_TRUE(AsideFiles(dir_).empty());
    EXPECT_FALSE(fs::exists(StoreBackup::PathFor(path_)));
    for (const char* companion : StoreFiles::kCompanionSuffixes)
        EXPECT_FALSE(fs::exists(StoreFiles::WithSuffix(path_, companion))) << companion;
}

// `folder` picks whose write permission is taken away, and `why` is the text the log must give for
// it. A writable file in a locked folder is read-only too, since SQLite has to create files beside
// it.
struct NoWriteCase {
    const char* name;
    bool folder;  // else the file
    const char* why;
};

class PrefsReadOnlyTest : public PrefsTempDirTest,
                          public ::testing::WithParamInterface<NoWriteCase> {};

TEST_P(PrefsReadOnlyTest, ProgressIsShownAndSavingIsOff) {
    MakeStore(path_, 3);
    {
        PreferenceStore store(path_);  // a run that leaves the file as the game does
        store.SetInt("coins", 250);
        ASSERT_TRUE(store.Save());
    }
    const std::string original = ReadBytes(path_);
    // Permission bits do not hold back root, so the case means something only for an unprivileged
    // user.
    ScopedUnprivileged user(dir_);
    fs::permissions(GetParam().folder ? dir_ : path_,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    {
        PreferenceStore store(path_);
        ASSERT_TRUE(store.IsOpen());
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_EQ(store.GetInt("coins"), 250);
        EXPECT_EQ(store.GetString("slot/1"), std::string(1000, 'b'));
        EXPECT_EQ(log().Texts(LogLevel::Error),
                  std::vector<std::string>{fmt::format(
                      "Preference store at {} cannot be written ({}: Permission denied); its "
                      "values are shown but saving is off.",
                      path_.string(), GetParam().why)});
        store.SetInt("coins", 255);
        EXPECT_FALSE(store.Save());
    }
    // Write permission comes back once the store is closed; entries in a folder without it cannot
    // be deleted.
    fs::permissions(GetParam().folder ? dir_ : path_, fs::perms::owner_write,
                    fs::perm_options::add);
    EXPECT_EQ(ReadBytes(path_), original);
    EXPECT_TRUE(AsideFiles(dir_).empty());
    for (const char* companion : StoreFiles::kCompanionSuffixes)
        EXPECT_FALSE(fs::exists(StoreFiles::WithSuffix(path_, companion))) << companion;
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsReadOnlyTest,
                         ::testing::Values(NoWriteCase{"File", false, "the file cannot be written"},
                                           NoWriteCase{"Folder", true,
                                                       "its folder cannot be written"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsRecoveryTest, SaveBlockedByAnotherWriterKeepsChangesForTheNextSave) {
    // Each blocked Save waits this long for the lock before it fails, so a short timeout keeps the
    // test fast.
    const PreferenceStoreOptions quick{.busyTimeout = 20ms};
    PreferenceStore store(path_, quick);
    store.SetInt("coins", 1);
    store.SetInt("level", 4);
    ASSERT_TRUE(store.Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // Takes the write lock, so the store cannot save. In WAL mode SQLite still lets readers in,
    // which the reader opened below relies on; with a rollback journal this lock would shut it out
    // as well.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    // The pending work is a clear followed by two sets, and the keys set afterwards must outlive
    // the clear.
    store.DeleteAll();
    store.SetInt("gems", 5);
    store.SetString("name", "Kim");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log().Texts(LogLevel::Error),
              std::vector<std::string>{fmt::format(
                  "Preference store at {} could not be saved (database is locked); the pending "
                  "changes are kept for the next save.",
                  path_.string())});
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("gems"), 5);
    {
        // The file still holds the last complete save.
        PreferenceStore reader(path_, quick);
        ASSERT_TRUE(reader.IsOpen());
        EXPECT_EQ(reader.GetInt("coins"), 1);
        EXPECT_FALSE(reader.HasKey("gems"));
    }
    EXPECT_FALSE(store.Save());

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(store.Save());

    // The missing coins and level show that the clear was kept through both failed saves, not just
    // the two sets.
    PreferenceStore reopened(path_);
    EXPECT_FALSE(reopened.HasKey("coins"));
    EXPECT_FALSE(reopened.HasKey("level"));
    EXPECT_EQ(reopened.GetInt("gems"), 5);
    EXPECT_EQ(reopened.GetString("name"), "Kim");
}

}  // namespace
}  // namespace engine::test
