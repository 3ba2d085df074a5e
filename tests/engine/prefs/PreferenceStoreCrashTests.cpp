// A process that dies between sets and Save, or in the middle of a Save,
// leaves a file holding exactly one complete Save.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/StoreBackup.h"
#include "engine/prefs/StoreFiles.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kSlots = 40;

// Runs `body` in a child process, which never returns into the test runner.
pid_t Fork(const std::function<void()>& body) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    Debug::ClearSinks();
    try {
        body();
    } catch (...) {
        _exit(3);
    }
    _exit(0);
}

// One Save's worth of progress: every slot and the "generation" key carry the
// same generation number, so a mix of two Saves shows.
void WriteGeneration(PreferenceStore& store, int generation, size_t padding) {
    for (int i = 0; i < kSlots; ++i) {
        const nlohmann::json slot{
            {"generation", generation}, {"slot", i}, {"pad", std::string(padding, 'x')}};
        store.SetString(fmt::format("slot/{}", i), slot.dump());
    }
    store.SetInt("generation", generation);
    // Odd generations add the key, even ones delete it.
    if (generation % 2 == 1)
        store.SetInt("odd", generation);
    else
        store.DeleteKey("odd");
}

// Checks that the store holds one whole generation and returns its number
// (-1 for the empty store before the first Save).
int ExpectOneGeneration(const PreferenceStore& store) {
    const int generation = store.GetInt("generation", -1);
    for (int i = 0; i < kSlots; ++i) {
        const std::string key = fmt::format("slot/{}", i);
        if (generation == -1) {
            EXPECT_FALSE(store.HasKey(key)) << key;
            continue;
        }
        const auto slot = nlohmann::json::parse(store.GetString(key), nullptr, false);
        EXPECT_FALSE(slot.is_discarded()) << key;
        if (slot.is_discarded()) continue;
        EXPECT_EQ(slot.value("generation", -2), generation) << key;
        EXPECT_EQ(slot.value("slot", -1), i) << key;
    }
    EXPECT_EQ(store.GetInt("odd", -1), generation % 2 == 1 ? generation : -1);
    return generation;
}

enum class Death { Killed, ExitWithoutCleanup, StoreDestroyed };

class PrefsCrashBeforeSaveTest : public PrefsTempDirTest,
                                 public ::testing::WithParamInterface<Death> {};

TEST_P(PrefsCrashBeforeSaveTest, FileKeepsTheLastSave) {
    const pid_t child = Fork([&] {
        {
            PreferenceStore store(path_);
            WriteGeneration(store, 1, 10);
            if (!store.Save()) _exit(2);
            WriteGeneration(store, 2, 10);
            store.SetString("unsaved", "lost");
            if (GetParam() == Death::Killed) raise(SIGKILL);
            if (GetParam() == Death::ExitWithoutCleanup) _exit(0);
        }
        _exit(0);
    });
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (GetParam() == Death::Killed)
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    else
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    PreferenceStore store(path_);
    ASSERT_TRUE(store.IsOpen());
    EXPECT_EQ(ExpectOneGeneration(store), 1);
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsCrashBeforeSaveTest,
                         ::testing::Values(Death::Killed, Death::ExitWithoutCleanup,
                                           Death::StoreDestroyed),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Death::Killed:
                                     return "Killed";
                                 case Death::ExitWithoutCleanup:
                                     return "ExitWithoutCleanup";
                                 case Death::StoreDestroyed:
                                     return "StoreDestroyed";
                             }
                             return "Unknown";
                         });

using PrefsCrashTest = PrefsTempDirTest;

TEST_F(PrefsCrashTest, KilledDuringSavesLeavesOneCompleteSave) {
    // Each round kills a child in a Save after a few completed ones, a little
    // later into the Save each round, then the next child carries on from
    // whatever survived. The child reports each Save as it starts. Its store
    // copies the file after every Save, so kills also land inside copies:
    // the last good copy must stay one complete Save as well.
    constexpr std::array kDelays{0us, 200us, 500us, 1000us, 2000us, 4000us};
    constexpr int kStartedSaves = 4;
    int survived = 0;
    for (const auto delay : kDelays) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = Fork([&] {
            close(report[0]);
            PreferenceStore store(path_, {.backupInterval = 0ms});
            store.WaitForBackup();  // a copy to check exists before the first kill
            for (int generation = store.GetInt("generation") + 1;; ++generation) {
                WriteGeneration(store, generation, 4000);
                const char starting = 1;
                if (write(report[1], &starting, 1) != 1) _exit(4);
                if (!store.Save()) _exit(2);
            }
        });
        close(report[1]);
        int started = 0;
        char starting = 0;
        while (started < kStartedSaves && read(report[0], &starting, 1) == 1) ++started;
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(report[0]);
        ASSERT_EQ(started, kStartedSaves) << "the child stopped saving early";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        {
            // Opened as a store of its own, so the check cannot touch the real copy.
            const fs::path copy = dir_ / "copy-check.db";
            StoreFiles::RemoveWithCompanions(copy);
            fs::copy_file(StoreBackup::PathFor(path_), copy);
            PreferenceStore backup(copy);
            ASSERT_TRUE(backup.IsOpen());
            EXPECT_LE(ExpectOneGeneration(backup), survived + kStartedSaves);
        }
        PreferenceStore store(path_);
        ASSERT_TRUE(store.IsOpen());
        const int generation = ExpectOneGeneration(store);
        EXPECT_GE(generation, survived + kStartedSaves - 1);
        survived = generation;
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace engine::test
