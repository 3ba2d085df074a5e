/*
 * Copies a live SQLite store to its backup on a worker thread, and puts that backup in the store's
 * place when asked. Request() and RequestIfDue() only set a flag under the mutex and wake Loop(),
 * which runs Copy() with the mutex released, so neither waits for disk work. Copy() and Restore()
 * use no member state: both build a temporary file beside their destination and pass it to
 * StoreFiles::ReplaceWhole(), so the destination changes by a single rename.
 */
#include "engine/prefs/StoreBackup.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/log/Debug.h"
#include "engine/prefs/StoreFiles.h"
#include "engine/prefs/detail/SqliteStatement.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Both connections of one copy, closed together.
struct Connections {
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    ~Connections() {
        // sqlite3_open_v2() usually gives a handle even when it fails, and that handle must still
        // be closed. A connection never opened is null, which closes as a no-op.
        sqlite3_close_v2(target);
        sqlite3_close_v2(source);
    }
};

std::string Why(sqlite3* db, int rc) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

}  // namespace

StoreBackup::StoreBackup(fs::path store, std::chrono::milliseconds interval,
                         std::chrono::milliseconds busyTimeout)
    : store_(std::move(store)), interval_(interval), busyTimeout_(busyTimeout) {
    thread_ = std::thread([this] { Loop(); });
}

StoreBackup::~StoreBackup() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so Loop() cannot test its condition, miss the change and then sleep
        // through the notification.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

fs::path StoreBackup::PathFor(const fs::path& store) {
    return StoreFiles::WithSuffix(store, kSuffix);
}

void StoreBackup::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
        lastRequest_ = std::chrono::steady_clock::now();
    }
    wake_.notify_all();
}

void StoreBackup::RequestIfDue() {
    {
        std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        // Measured from the last request, not from the last finished copy; Request() moves that
        // time too. With a five-minute interval, a request at 10:00 makes a save at 10:04 do
        // nothing and one at 10:05 ask again.
        if (now - lastRequest_ < interval_) return;
        requested_ = true;
        lastRequest_ = now;
    }
    wake_.notify_all();
}

void StoreBackup::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !requested_ && !copying_; });
}

void StoreBackup::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        // A copy asked for before the store closed is still made.
        if (!requested_) return;
        // Both flags change under one lock, so WaitIdle() sees no idle gap between them. A request
        // made during the copy sets requested_ again and gets another pass.
        requested_ = false;
        copying_ = true;
        lock.unlock();
        const fs::path backup = PathFor(store_);
        std::string error;
        if (!Copy(store_, backup, busyTimeout_, error))
            Debug::LogWarning(fmt::format(
                "Preference store at {} could not be copied to {} ({}); the previous copy is kept.",
                store_.string(), backup.string(), error));
        lock.lock();
        copying_ = false;
        idle_.notify_all();
    }
}

bool StoreBackup::Copy(const fs::path& store, const fs::path& backup,
                       std::chrono::milliseconds busyTimeout, std::string& error) {
    const fs::path temp = StoreFiles::WithSuffix(backup, "-tmp");
    // Left over from a copy that a crash interrupted.
    StoreFiles::RemoveWithCompanions(temp);
    {
        Connections db;
        // Read-only, so a missing store fails here instead of being created empty. Neither
        // connection leaves this thread, so SQLite's own mutexes are not needed.
        int rc = sqlite3_open_v2(store.c_str(), &db.source,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            error = Why(db.source, rc);
            return false;
        }
        sqlite3_busy_timeout(db.source, static_cast<int>(busyTimeout.count()));
        rc = sqlite3_open_v2(temp.c_str(), &db.target,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
        // The copy is synced and renamed into place only when whole, so it
        // needs neither a journal nor syncs of its own.
        if (rc == SQLITE_OK)
            rc = detail::SqliteExec(db.target, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF");
        if (rc != SQLITE_OK) {
            error = Why(db.target, rc);
            StoreFiles::RemoveWithCompanions(temp);
            return false;
        }
        sqlite3_backup* copy = sqlite3_backup_init(db.target, "main", db.source, "main");
        if (!copy) {
            error = Why(db.target, SQLITE_ERROR);
            StoreFiles::RemoveWithCompanions(temp);
            return false;
        }
        // One step copies every page under a single read transaction: a
        // consistent snapshot, whatever the store's own connection commits meanwhile.
        for (int attempt = 0; attempt < 100; ++attempt) {
            // A count of -1 asks for all remaining pages. Busy or locked results are retried up to
            // 100 times, 10 ms apart, which adds about a second of sleep to the busy timeout.
            rc = sqlite3_backup_step(copy, -1);
            if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
            sqlite3_sleep(10);
        }
        const int finished = sqlite3_backup_finish(copy);
        // SQLITE_DONE is a step's success, so the result of finishing replaces it; any other code
        // is kept as the failure.
        if (rc == SQLITE_DONE) rc = finished;
        std::string check;
        if (rc == SQLITE_OK)
            rc = detail::SqliteQueryFirst(db.target, "PRAGMA quick_check", nullptr, &check);
        // quick_check answers "ok" when it finds no damage; any other text describes a problem and
        // goes into the error.
        if (rc != SQLITE_OK || check != "ok") {
            error = rc != SQLITE_OK ? Why(db.target, rc)
                                    : fmt::format("the copy failed its check: {}", check);
            StoreFiles::RemoveWithCompanions(temp);
            return false;
        }
    }
    // The block above has ended, so both connections are closed before the file is renamed.
    if (!StoreFiles::ReplaceWhole(temp, backup, error)) {
        StoreFiles::RemoveWithCompanions(temp);
        return false;
    }
    return true;
}

bool StoreBackup::Restore(const fs::path& backup, const fs::path& store, std::string& error) {
    const fs::path temp = StoreFiles::WithSuffix(store, ".restoring");
    StoreFiles::RemoveWithCompanions(temp);
    // Companions left without their file would be replayed into the copy.
    StoreFiles::RemoveWithCompanions(store);
    std::error_code ec;
    // Copied rather than moved, so the backup is still there if this restore fails or another is
    // needed.
    fs::copy_file(backup, temp, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = ec.message();
        StoreFiles::RemoveWithCompanions(temp);
        return false;
    }
    if (!StoreFiles::ReplaceWhole(temp, store, error)) {
        StoreFiles::RemoveWithCompanions(temp);
        return false;
    }
    return true;
}

}  // namespace engine
