// Round trips through the file, kinds, deletions and files that cannot be used.

#include "engine/prefs/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

using PrefsStoreTest = PrefsTempDirTest;

// Two Saves run in one session: the first puts "doomed" and a text "retyped" into the file, so the
// second has to delete one stored row and change the kind of another.
TEST_F(PrefsStoreTest, ValuesSurviveReopenWithTheirKinds) {
    // Quotes, an apostrophe and multi-byte UTF-8 would suffer if values were pasted into SQL or
    // changed their encoding on the way.
    const std::string profile = R"({"name":"Zoë \"the Brick\" 拳","emoji":"🥊","note":"it's"})";
    // The explicit length keeps all three bytes; without it the string would end at the NUL.
    const std::string withNul("a\0b", 3);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    {
        PreferenceStore store(path_);
        ASSERT_TRUE(store.IsOpen());
        store.SetString("profile", profile);
        store.SetString("empty", "");
        store.SetString("nul", withNul);
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        store.SetFloat("volume", 0.1f);
        store.SetFloat("negzero", -0.0f);
        store.SetFloat("inf", kInf);
        // SQLite turns a NaN bound as a floating-point value into NULL, so the store must keep it
        // in another form for it to survive.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetInt("doomed", 1);
        store.SetString("retyped", "text");
        ASSERT_TRUE(store.Save());

        store.DeleteKey("doomed");
        store.SetInt("retyped", 7);
        // Set and deleted between two Saves, so no row may appear. Deleting a key that was never
        // set must do no harm either.
        store.SetInt("brief", 1);
        store.DeleteKey("brief");
        store.DeleteKey("never-set");
        EXPECT_FALSE(store.HasKey("doomed"));
        ASSERT_TRUE(store.Save());
    }

    PreferenceStore store(path_);
    ASSERT_TRUE(store.IsOpen());
    EXPECT_EQ(store.GetString("profile"), profile);
    EXPECT_TRUE(store.HasKey("empty"));
    // The non-empty default tells a stored empty string from a missing key.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("nul"), withNul);
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    // -0.0f equals 0.0f, so only the sign bit shows that it survived; the positive default makes a
    // missing key fail.
    EXPECT_TRUE(std::signbit(store.GetFloat("negzero", 1.0f)));
    EXPECT_EQ(store.GetFloat("inf"), kInf);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_FALSE(store.HasKey("doomed"));
    EXPECT_FALSE(store.HasKey("brief"));
    EXPECT_EQ(store.GetInt("retyped"), 7);

    // A key of another kind, or no key, reads as the default.
    EXPECT_EQ(store.GetString("retyped", "d"), "d");
    EXPECT_EQ(store.GetInt("profile", 5), 5);
    EXPECT_EQ(store.GetFloat("max", 1.5f), 1.5f);
    EXPECT_EQ(store.GetInt("volume", 3), 3);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(PrefsStoreTest, DeleteAllReachesTheFileOnlyOnSave) {
    {
        PreferenceStore store(path_);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        // Set after DeleteAll, so it must survive the clear that the same Save writes.
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
        // The next Save must not repeat the earlier DeleteAll: c is still expected at the end,
        // next to d.
        store.SetInt("d", 4);
        ASSERT_TRUE(store.Save());
        // Neither is saved: destroying the store does not flush.
        store.DeleteAll();
        store.SetInt("e", 5);
    }
    PreferenceStore store(path_);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 3);
    EXPECT_EQ(store.GetInt("d"), 4);
    EXPECT_FALSE(store.HasKey("e"));
}

TEST_F(PrefsStoreTest, EmptyKeyIsRejected) {
    PreferenceStore store(path_);
    store.SetString("", "x");
    store.SetInt("", 1);
    EXPECT_FALSE(store.HasKey(""));
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "SetString: the preference key is empty; nothing is stored."));
    EXPECT_TRUE(
        log().Contains(LogLevel::Error, "SetInt: the preference key is empty; nothing is stored."));
}

TEST_F(PrefsStoreTest, UnopenablePathWorksInMemoryAndLeavesItAlone) {
    // A folder where the file should be: not a store, but not a file to move aside either.
    const fs::path folder = dir_ / "taken";
    fs::create_directories(folder);

    PreferenceStore store(folder);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               fmt::format("Preference store at {} could not be opened (unable to "
                                           "open database file); changes will not be saved.",
                                           folder.string())));
    // Without a file the store still answers from memory; Save fails with a message of its own.
    store.SetInt("coins", 3);
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               fmt::format("Preference store at {} is not open; the pending "
                                           "changes are kept in memory only.",
                                           folder.string())));
    EXPECT_TRUE(fs::is_directory(folder));
    // The one entry is the folder itself: nothing was moved aside and no copy was created next to
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A row the store cannot read stays in the file and reads as missing; the
// first set or deletion of its key keeps its bytes under "<key>.unreadable".
TEST_F(PrefsStoreTest, UnreadableRowIsKeptUntilItsKeyChangesThenCopied) {
    {
        PreferenceStore store(path_);
        store.SetInt("coins", 10);
        ASSERT_TRUE(store.Save());
    }
    // Written behind the store's back, with the columns in the order key, kind, value. The
    // messages below show the kinds: 1 is a text, 2 an integer, 3 a number. 1099511627776 is 2^40,
    // far above the largest 32-bit integer, 2147483647.
    RawExec(path_,
            "INSERT INTO prefs VALUES('odd-kind', 99, 'x');"
            "INSERT INTO prefs VALUES('too-big', 2, 1099511627776);"
            "INSERT INTO prefs VALUES('int-as-text', 2, 'seven');"
            "INSERT INTO prefs VALUES('text-as-blob', 1, x'00ff41');"
            "INSERT INTO prefs VALUES('float-as-text', 3, 'fast');");
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"odd-kind", "its kind 99 is unknown"},
        {"too-big", "the integer 1099511627776 does not fit in 32 bits"},
        {"int-as-text", "an integer holds a text"},
        {"text-as-blob", "a text holds binary data"},
        {"float-as-text", "a number holds a text"}};
    {
        PreferenceStore store(path_);
        ASSERT_TRUE(store.IsOpen());
        EXPECT_EQ(store.GetInt("coins"), 10);
        for (const auto& [key, reason] : rows) {
            EXPECT_FALSE(store.HasKey(key)) << key;
            EXPECT_TRUE(log().Contains(
                LogLevel::Error,
                fmt::format("Preference store at {} holds an unreadable value for key '{}' ({}); "
                            "it is kept under '{}.unreadable' before a new value replaces it.",
                            path_.string(), key, reason, key)))
                << key;
        }
        // Saving an unrelated key must leave the unreadable rows alone, so the next block still
        // has the originals to copy.
        store.SetInt("coins", 11);
        ASSERT_TRUE(store.Save());
    }
    {
        // Untouched keys stay as they were, copied nowhere.
        PreferenceStore store(path_);
        EXPECT_FALSE(store.HasKey("int-as-text.unreadable"));
        // Three ways a key can change: a set of the same kind, a deletion and a set of another
        // kind. Each has to copy the old value first, while "odd-kind" stays untouched and gets no
        // copy.
        store.SetInt("int-as-text", 7);
        store.DeleteKey("text-as-blob");
        store.SetString("too-big", "small");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(path_);
    EXPECT_EQ(store.GetInt("int-as-text"), 7);
    EXPECT_EQ(store.GetString("int-as-text.unreadable"), "seven");
    EXPECT_FALSE(store.HasKey("text-as-blob"));
    // The literal is split because "\xffA" would be read as one longer hex escape; the length 3
    // keeps the leading NUL.
    EXPECT_EQ(store.GetString("text-as-blob.unreadable"), std::string("\0\xff"
                                                                      "A",
                                                                      3));
    EXPECT_EQ(store.GetString("too-big"), "small");
    // The value in this row is an integer, so its copy holds the decimal digits as text.
    EXPECT_EQ(store.GetString("too-big.unreadable"), "1099511627776");
    EXPECT_FALSE(store.HasKey("odd-kind.unreadable"));
}

// Each copy of an unreadable value gets a key of its own; the five newest stay,
// each no longer than a record may be.
TEST_F(PrefsStoreTest, UnreadableCopiesAreNumberedCappedAndPruned) {
    {
        PreferenceStore store(path_);
        EXPECT_EQ(store.KeepUnreadableCopy("coins", "first"), "coins.unreadable");
        EXPECT_EQ(store.KeepUnreadableCopy("coins", "second"), "coins.unreadable-1");
        // These look like copies but do not end in a counter as the store writes it, "01" having a
        // leading zero. They must be neither counted among the five nor pruned.
        store.SetString("coins.unreadable-x", "not a copy");
        store.SetString("coins.unreadable-01", "not a copy either");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(path_);
    const std::string huge(PreferenceStore::kMaxUnreadableBytes + 10, 'h');
    // Numbering goes on from the copies found in the file: "third" gets -2 and "sixth" -5, so the
    // long text gets -6. That makes seven copies, and the two oldest, the plain one and -1, are
    // dropped.
    for (const char* text : {"third", "fourth", "fifth", "sixth"})
        store.KeepUnreadableCopy("coins", text);
    EXPECT_EQ(store.KeepUnreadableCopy("coins", huge), "coins.unreadable-6");
    ASSERT_TRUE(store.Save());
    PreferenceStore reopened(path_);
    EXPECT_FALSE(reopened.HasKey("coins.unreadable"));
    EXPECT_FALSE(reopened.HasKey("coins.unreadable-1"));
    const std::vector<std::pair<std::string, std::string>> kept = {
        {"coins.unreadable-2", "third"},
        {"coins.unreadable-3", "fourth"},
        {"coins.unreadable-4", "fifth"},
        {"coins.unreadable-5", "sixth"},
        {"coins.unreadable-6", huge.substr(0, PreferenceStore::kMaxUnreadableBytes)},
        {"coins.unreadable-x", "not a copy"},
        {"coins.unreadable-01", "not a copy either"}};
    for (const auto& [key, text] : kept) EXPECT_EQ(reopened.GetString(key), text) << key;
}

TEST_F(PrefsStoreTest, SettingTheValueAKeyHoldsLeavesNothingToSave) {
    {
        PreferenceStore store(path_);
        store.SetString("name", "Kim");
        store.SetFloat("zero", 0.0f);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store.Save());
    }
    // Opened before the rows are deleted, so the sets below are compared with values already in
    // memory, not with the file.
    PreferenceStore store(path_);
    RawExec(path_, "DELETE FROM prefs");  // a Save with anything pending would show
    store.SetString("name", "Kim");
    // NaN is not equal to itself, so a plain == would see a change here and write the row again;
    // the comparison has to go by bits.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("zero", -0.0f);  // not the same bits: written
    // Only "zero" is pending, so only its row comes back.
    ASSERT_TRUE(store.Save());
    PreferenceStore reopened(path_);
    EXPECT_FALSE(reopened.HasKey("name"));
    EXPECT_FALSE(reopened.HasKey("nan"));
    EXPECT_TRUE(std::signbit(reopened.GetFloat("zero", 1.0f)));
}

}  // namespace
}  // namespace engine::test
