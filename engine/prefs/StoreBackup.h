#pragma once
// The last good copy of a preference store file, "<store>.bak", made with
// SQLite's online backup on a thread of its own so that no save waits for it.
// PreferenceStore asks for a copy after a successful open and, after a save,
// when the last one was asked for at least `interval` ago; a store file found
// unreadable is replaced by this copy.
//
// A copy is written next to the old one, checked, synced and renamed over it,
// so a crash at any moment leaves a whole copy. A copy that fails is logged as
// a warning and the previous one is kept. Thread-safe.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class StoreBackup {
public:
    static constexpr const char* kSuffix = ".bak";

    /// Starts the thread; no copy is made until one is asked for.
    StoreBackup(std::filesystem::path store, std::chrono::milliseconds interval,
                std::chrono::milliseconds busyTimeout);
    /// Finishes the copy asked for, if any, then stops the thread.
    ~StoreBackup();
    StoreBackup(const StoreBackup&) = delete;
    StoreBackup& operator=(const StoreBackup&) = delete;

    /// Asks for a copy now.
    void Request();
    /// Asks for a copy when the last one was asked for at least `interval` ago.
    void RequestIfDue();
    /// Blocks until no copy is asked for or being made.
    void WaitIdle();

    /// "<store>.bak".
    static std::filesystem::path PathFor(const std::filesystem::path& store);
    /// Copies the store file to `backup` on the calling thread; false with the reason.
    static bool Copy(const std::filesystem::path& store, const std::filesystem::path& backup,
                     std::chrono::milliseconds busyTimeout, std::string& error);
    /// Puts a copy of `backup` where the store file was (gone or moved aside);
    /// companions left at the store's path are removed first.
    static bool Restore(const std::filesystem::path& backup, const std::filesystem::path& store,
                        std::string& error);

private:
    void Loop();

    const std::filesystem::path store_;
    const std::chrono::milliseconds interval_;
    const std::chrono::milliseconds busyTimeout_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool requested_ = false;
    bool copying_ = false;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point lastRequest_{};
    std::thread thread_;
};

}  // namespace engine
