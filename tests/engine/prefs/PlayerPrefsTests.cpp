// The static facade and where the store lives by default.

#include "engine/prefs/PlayerPrefs.h"

#include <cstdlib>
#include <optional>

#include "engine/prefs/StoreFiles.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class PrefsFacadeTest : public PrefsTempDirTest {
protected:
    // The facade's store is static and outlives a test, so it is closed on both sides: nothing
    // leaks in from an earlier test or out to a later one.
    PrefsFacadeTest() { PlayerPrefs::Close(); }
    ~PrefsFacadeTest() override { PlayerPrefs::Close(); }
};

TEST_F(PrefsFacadeTest, ForwardsToTheCurrentStore) {
    // Nothing opened: an in-memory store.
    PlayerPrefs::SetInt("coins", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    // Saving an in-memory store counts as success, although it has no file.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::Store()->IsOpen());

    // Opening replaces the store, so the value set in memory is not carried over.
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::SetString("name", "Kim");
    PlayerPrefs::SetFloat("volume", 0.5f);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 1);
    // Close does not save, and leaves an empty in-memory store.
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));

    // A separate store on the same file shows what really reached the disk.
    auto store = std::make_shared<PreferenceStore>(path_);
    PlayerPrefs::UseStore(store);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Kim");
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    // The test still holds the store it handed over, so it can see that the facade changes that
    // very object and not a copy.
    PlayerPrefs::DeleteKey("name");
    EXPECT_FALSE(store->HasKey("name"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("volume"));

    // Null means back to an in-memory store: Store() still returns one that can be used.
    PlayerPrefs::UseStore(nullptr);
    EXPECT_FALSE(PlayerPrefs::Store()->IsOpen());
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

// Sets or unsets an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may no longer be valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the scope, as a string literal does.
    const char* name_;
    // Empty if the variable was not set, which is restored differently from one set to an empty
    // string.
    std::optional<std::string> old_;
};

TEST(PrefsDefaultPathTest, PrefersXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset and HOME takes over. With neither, the
    // path is a bare file name in the working directory.
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/brawler/prefs.db"},
        {nullptr, "/home/me", "/home/me/.local/share/brawler/prefs.db"},
        {"", "/home/me", "/home/me/.local/share/brawler/prefs.db"},
        {"relative/data", "/home/me", "/home/me/.local/share/brawler/prefs.db"},
        {nullptr, nullptr, "prefs.db"},
    };
    for (const Case& c : cases) {
        // Both are undone at the end of each round, so no case sees the values of the one before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(PreferenceStore::DefaultPath(), c.expected)
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

TEST_F(PrefsFacadeTest, OpeningTheDefaultPathCreatesItsFolder) {
    // Points the default path into the test's own directory, so the user's real preferences are
    // not touched.
    ScopedEnv xdg("XDG_DATA_HOME", dir_.c_str());
    ASSERT_TRUE(PlayerPrefs::Open(PreferenceStore::DefaultPath()));
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::is_regular_file(dir_ / "brawler" / "prefs.db"));
}

}  // namespace
}  // namespace engine::test
