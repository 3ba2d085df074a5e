#pragma once
// The durable key-value store behind PlayerPrefs: one SQLite file holding
// typed values (string, int32, float) by key. Game code reaches it through the
// PlayerPrefs facade; tools and tests may hold a store of their own.
//
// Every value is loaded on open; sets and deletions stay in memory until
// Save(), which writes all of them in one transaction, so the file always holds
// the result of some complete Save. Closing or destroying a store does NOT
// save: a quit without Save behaves like a crash, and the game saves on pause
// and quit. Thread-safe.
//
// Damage is survived without losing a readable copy:
// - a last good copy of the file is kept at "<path>.bak" (StoreBackup), made
//   after a successful open and at most every `backupInterval` of saving;
// - a file that is not a readable store is moved aside (the five newest such
//   files are kept) and the last good copy takes its place, else a fresh store;
//   a missing or emptied file is also replaced by the last good copy;
// - a file this version may not write (read-only, or written by a newer
//   version) is read in place: its values are used and Save() writes nothing;
// - a value the store cannot read is kept (kUnreadableSuffix), and so is a
//   saved text the game cannot use (KeepUnreadableCopy).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreBackup;

struct PreferenceStoreOptions {
    /// How long SQLite waits for another process's lock before a write or
    /// read gives up. Tests shorten it.
    std::chrono::milliseconds busyTimeout{2000};
    /// The least time between two copies of the file made after saves.
    std::chrono::milliseconds backupInterval{std::chrono::minutes(5)};
};

class PreferenceStore {
public:
    /// Schema version kept in `PRAGMA user_version`; a newer file is only read.
    static constexpr int kSchemaVersion = 1;
    /// A stored value that cannot be read (a text where an integer belongs, an
    /// unknown kind, binary data) reads as missing and stays in the file; when
    /// its key is set or deleted, its bytes are first kept as a copy (see
    /// KeepUnreadableCopy), in the same Save.
    static constexpr const char* kUnreadableSuffix = ".unreadable";
    /// Copies kept per key: the oldest beyond these are deleted.
    static constexpr size_t kKeptUnreadable = 5;
    /// The longest copy: a longer value keeps only its first kMaxUnreadableBytes.
    static constexpr size_t kMaxUnreadableBytes = size_t{1} << 20;

    /// An in-memory store: nothing is written anywhere, Save() always succeeds.
    PreferenceStore();
    /// Opens (or creates, with missing folders) the store file at `path`.
    /// When the file cannot be opened at all (locked, I/O error, not a file)
    /// the error is logged, the file is left alone, values live in memory only
    /// and Save() fails.
    explicit PreferenceStore(std::filesystem::path path, PreferenceStoreOptions options = {});
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// See StoreFiles::DefaultPath.
    static std::filesystem::path DefaultPath();

    /// Setting a key to the value it already holds changes nothing.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    /// A missing key, or a key holding another kind of value, gives `defaultValue`.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    /// Keeps `bytes` (cut to kMaxUnreadableBytes) as a text under the next copy
    /// key of `key`: "<key>.unreadable", then "<key>.unreadable-1", "-2" …,
    /// keeping the kKeptUnreadable newest copies. Returns the copy key; empty
    /// (and logged) for an empty key. Written by the next Save.
    std::string KeepUnreadableCopy(std::string_view key, std::string_view bytes);
    void DeleteAll();

    /// Writes every pending change in one transaction. Returns true when all
    /// of them are durable (also when nothing is pending); on failure logs
    /// SQLite's message, writes nothing and keeps the changes pending for the
    /// next Save. A read-only store keeps them without a message (it said so
    /// when it opened).
    bool Save();

    /// True when backed by an open file (read-only included).
    bool IsOpen() const;
    /// True when the file was opened for reading only: Save() writes nothing.
    bool IsReadOnly() const;
    /// Blocks until the copy of the file asked for, if any, is made (tests, tools).
    void WaitForBackup();
    /// The file path; empty for an in-memory store.
    const std::filesystem::path& Path() const { return path_; }

private:
    // Stored in the `kind` column, so the numbers are part of the file format.
    enum class Kind : std::int32_t { String = 1, Int = 2, Float = 3 };
    using Value = std::variant<std::string, std::int32_t, float>;
    using Values = std::map<std::string, Value, std::less<>>;
    // A missing optional is a deletion.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    // Newer: a newer schema; ReadOnly: the file may not be written.
    enum class OpenResult { Ok, Unreadable, Newer, ReadOnly, Failed };

    void OpenFile();
    OpenResult TryOpen(bool emptyIsUnreadable, std::string& reason);
    /// Checks that the open file is a store; `fresh` when it holds nothing yet.
    OpenResult Inspect(bool emptyIsUnreadable, std::string& reason, bool& fresh);
    /// Reads the file without writing anything; `message` says why, once.
    void OpenReadOnly(const std::string& message);
    bool CreateSchema(std::string& reason);
    OpenResult LoadValues(std::string& reason);
    /// The value of a `prefs` row; empty, with why, when it cannot be read.
    static std::optional<Value> ReadValue(sqlite3_stmt* row, std::string& reason);
    /// Moves the bytes of an unreadable row of `key` to its copy key (under the lock).
    void KeepUnreadable(std::string_view key);
    /// The key the next copy of `key` goes to (under the lock).
    std::string NextCopyKey(std::string_view key) const;
    /// KeepUnreadableCopy under the lock.
    std::string KeepCopy(std::string_view key, std::string_view bytes);
    void CloseDb();
    bool Flush(std::string& error);
    void Set(std::string_view key, Value value, const char* caller);
    template <typename T>
    T Get(std::string_view key, T defaultValue) const;

    std::filesystem::path path_;
    PreferenceStoreOptions options_;
    sqlite3* db_ = nullptr;
    // Set when a file was asked for: Save() then fails while no file is open.
    bool persistent_ = false;
    bool readOnly_ = false;
    std::unique_ptr<StoreBackup> backup_;

    mutable std::mutex mutex_;
    Values values_;
    Changes pending_;
    // Rows that could not be read, by key: their bytes, kept until the key changes.
    std::map<std::string, std::string, std::less<>> unreadable_;
    // DeleteAll empties the table before `pending_` is applied.
    bool pendingDeleteAll_ = false;
};

}  // namespace engine
