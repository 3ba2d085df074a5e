#include "engine/prefs/PreferenceStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/prefs/StoreBackup.h"
#include "engine/prefs/StoreFiles.h"
#include "engine/prefs/detail/SqliteStatement.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Statement = detail::SqliteStatement;
using detail::SqliteExec;
using detail::SqliteQueryFirst;

// Only these mean the bytes on disk are not a store we can use; anything else
// (busy, I/O, permissions, full disk) may pass, so the file is left alone.
bool MeansUnreadable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Why the file, or the folder its companions go to, cannot be written; empty when both can.
std::string WhyNotWritable(const fs::path& path) {
    // As the process acts (effective ids), not as who started it.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        return fmt::format("the file cannot be written: {}", std::strerror(errno));
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return fmt::format("its folder cannot be written: {}", std::strerror(errno));
    return {};
}

// "file:" URI of a path, for the URI-only open parameters.
std::string FileUri(const fs::path& path, const char* query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : fs::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri + "?" + query;
}

// A column's value as bytes: texts and blobs as they are, numbers as SQLite prints them.
std::string ColumnBytes(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    const int size = sqlite3_column_bytes(row, column);
    return bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

const char* StorageName(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real number";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "binary data";
        default:
            return "no value";
    }
}

// Whether the header of the database file says it uses a write-ahead log.
bool IsWriteAheadLogged(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    char header[20] = {};
    if (!file.read(header, sizeof header)) return false;
    return std::string_view(header, 16) == std::string_view("SQLite format 3\0", 16) &&
           header[18] == 2 && header[19] == 2;
}

bool SameValue(const std::variant<std::string, std::int32_t, float>& a,
               const std::variant<std::string, std::int32_t, float>& b) {
    if (a.index() != b.index()) return false;
    // Bitwise, so -0 replaces 0 and a NaN matches itself.
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(fs::path path, PreferenceStoreOptions options)
    : path_(std::move(path)), options_(options), persistent_(true) {
    if (path_.empty()) {
        Debug::LogError("Preference store path is empty; changes will not be saved.");
        return;
    }
    OpenFile();
}

PreferenceStore::~PreferenceStore() {
    // The copy reads the file through a connection of its own, closed first.
    backup_.reset();
    CloseDb();
}

fs::path PreferenceStore::DefaultPath() {
    return StoreFiles::DefaultPath();
}

void PreferenceStore::OpenFile() {
    const std::string where = path_.string();
    const fs::path backup = StoreBackup::PathFor(path_);
    std::error_code ec;
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
    if (ec) {
        Debug::LogError(fmt::format(
            "Preference store at {} could not be opened ({}); changes will not be saved.", where,
            ec.message()));
        return;
    }
    // A restored copy is only reported once it opens: `found` says what was
    // found, `restoredNote` is the message logged when the copy opens.
    bool restored = false;
    std::string found;
    std::string restoredNote;
    if (!fs::exists(fs::symlink_status(path_, ec)) && fs::exists(backup, ec) &&
        WhyNotWritable(path_).empty()) {
        std::string error;
        restored = StoreBackup::Restore(backup, path_, error);
        if (restored) {
            found = fmt::format("Preference store at {} is missing", where);
            restoredNote =
                fmt::format("{}; restored from the last good copy {}.", found, backup.string());
        } else {
            Debug::LogError(fmt::format(
                "Preference store at {} is missing and the last good copy {} could not be "
                "restored ({}).",
                where, backup.string(), error));
        }
    }
    if (fs::exists(path_, ec)) {
        if (std::string why = WhyNotWritable(path_); !why.empty()) {
            OpenReadOnly(
                fmt::format("Preference store at {} cannot be written ({}); its values "
                            "are shown but saving is off.",
                            where, why));
            return;
        }
    }
    // Up to three files: the one found, the last good copy put in its place,
    // and a fresh store when that copy is unreadable too.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string reason;
        // An empty file where a store was: its last good copy shows there was one.
        const bool emptyIsUnreadable = attempt == 0 && fs::exists(backup, ec);
        const OpenResult result = TryOpen(emptyIsUnreadable, reason);
        if (!restoredNote.empty() && result != OpenResult::Unreadable) {
            Debug::LogError(restoredNote);
            restoredNote.clear();
        }
        if (result == OpenResult::Ok) {
            backup_ =
                std::make_unique<StoreBackup>(path_, options_.backupInterval, options_.busyTimeout);
            backup_->Request();
            return;
        }
        CloseDb();
        values_.clear();
        unreadable_.clear();
        if (result == OpenResult::Newer) {
            OpenReadOnly(fmt::format(
                "Preference store at {} was written by a newer version of the game ({}); its "
                "values are used but nothing is saved until the game is updated.",
                where, reason));
            return;
        }
        if (result == OpenResult::ReadOnly) {
            OpenReadOnly(
                fmt::format("Preference store at {} cannot be written ({}); its values "
                            "are shown but saving is off.",
                            where, reason));
            return;
        }
        if (result == OpenResult::Failed || attempt == 2) {
            Debug::LogError(fmt::format(
                "Preference store at {} could not be opened ({}); changes will not be saved.",
                where, reason));
            return;
        }
        if (restored) {
            // A byte copy of the last good copy: dropping it loses nothing.
            StoreFiles::RemoveWithCompanions(path_);
            restored = false;
            restoredNote.clear();
            Debug::LogError(
                fmt::format("{}; the last good copy {} is unreadable too ({}); a fresh store is "
                            "started.",
                            found, backup.string(), reason));
            continue;
        }
        const fs::path aside = StoreFiles::AsidePath(path_, std::chrono::system_clock::now());
        std::string error;
        if (!StoreFiles::MoveAside(path_, aside, error)) {
            Debug::LogError(fmt::format(
                "Preference store at {} is unreadable ({}) and could not be moved aside ({}); "
                "changes will not be saved.",
                where, reason, error));
            return;
        }
        StoreFiles::PruneAside(path_);
        if (!fs::exists(backup, ec)) {
            Debug::LogError(
                fmt::format("Preference store at {} is unreadable ({}); moved aside to {}.", where,
                            reason, aside.string()));
            continue;
        }
        restored = StoreBackup::Restore(backup, path_, error);
        if (restored) {
            found = fmt::format("Preference store at {} is unreadable ({}); moved aside to {}",
                                where, reason, aside.string());
            restoredNote = fmt::format(
                "Preference store at {} is unreadable ({}); moved aside to {} and restored from "
                "the last good copy {}.",
                where, reason, aside.string(), backup.string());
        } else {
            Debug::LogError(fmt::format(
                "Preference store at {} is unreadable ({}); moved aside to {}; the last good copy "
                "{} could not be restored ({}).",
                where, reason, aside.string(), backup.string(), error));
        }
    }
}

PreferenceStore::OpenResult PreferenceStore::TryOpen(bool emptyIsUnreadable, std::string& reason) {
    auto failure = [&](int rc) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return MeansUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    };
    std::error_code ec;
    const bool walFound = fs::exists(StoreFiles::WithSuffix(path_, "-wal"), ec);
    // The store's own mutex serialises every use of the connection.
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return failure(rc);
    sqlite3_busy_timeout(db_, static_cast<int>(options_.busyTimeout.count()));

    // Nothing is written before the file is known to be ours: a foreign file
    // and its companions must reach their aside names byte for byte. Closing
    // would otherwise checkpoint and delete a write-ahead log found next to it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite falls back to reading a file it may not write (an immutable one).
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file cannot be written";
        return OpenResult::ReadOnly;
    }
    bool fresh = false;
    if (const OpenResult checked = Inspect(emptyIsUnreadable, reason, fresh);
        checked != OpenResult::Ok) {
        // Reading a write-ahead-logged file made an empty log and its index;
        // closing with a checkpoint (of nothing) removes them again. A log
        // found here is left as it was.
        if (checked == OpenResult::Newer && !walFound)
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return checked;
    }

    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    std::string mode;
    if ((rc = SqliteQueryFirst(db_, "PRAGMA journal_mode=WAL", nullptr, &mode)) != SQLITE_OK)
        return failure(rc);
    if (mode != "wal")
        Debug::LogWarning(fmt::format(
            "Preference store at {} cannot use write-ahead logging; it keeps the {} journal.",
            path_.string(), mode));
    if ((rc = SqliteExec(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return failure(rc);

    if (fresh && !CreateSchema(reason)) return OpenResult::Failed;
    return LoadValues(reason);
}

PreferenceStore::OpenResult PreferenceStore::Inspect(bool emptyIsUnreadable, std::string& reason,
                                                     bool& fresh) {
    auto failure = [&](int rc) {
        reason = sqlite3_errmsg(db_);
        return MeansUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    };
    int rc = SQLITE_OK;
    sqlite3_int64 version = 0;
    if ((rc = SqliteQueryFirst(db_, "PRAGMA user_version", &version, nullptr)) != SQLITE_OK)
        return failure(rc);
    const bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
    // Left in place for the newer game, whatever it holds.
    if (version > kSchemaVersion && !readOnly) {
        reason = fmt::format("its schema version {} is newer than {}", version, kSchemaVersion);
        return OpenResult::Newer;
    }
    fresh = version == 0;
    if (fresh) {
        sqlite3_int64 objects = 0;
        if ((rc = SqliteQueryFirst(db_, "SELECT count(*) FROM sqlite_master", &objects, nullptr)) !=
            SQLITE_OK)
            return failure(rc);
        if (objects > 0) {
            reason = "it is an SQLite database of another kind";
            return OpenResult::Unreadable;
        }
        if (emptyIsUnreadable) {
            reason = "the file is empty";
            return OpenResult::Unreadable;
        }
        return OpenResult::Ok;
    }
    std::set<std::string> columns;
    Statement info(db_, "SELECT name FROM pragma_table_info('prefs')");
    if (!info.Prepared()) return failure(info.PrepareResult());
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW)
        columns.insert(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0)));
    if (rc != SQLITE_DONE) return failure(rc);
    if (version < 0 || !columns.contains("key") || !columns.contains("kind") ||
        !columns.contains("value")) {
        reason = "it has no prefs table with key, kind and value columns";
        return OpenResult::Unreadable;
    }
    if (readOnly) return OpenResult::Ok;
    // Writing into a damaged b-tree spreads the damage, so check before use.
    std::string check;
    if ((rc = SqliteQueryFirst(db_, "PRAGMA quick_check", nullptr, &check)) != SQLITE_OK)
        return failure(rc);
    if (check != "ok") {
        reason = fmt::format("integrity check failed: {}", check);
        return OpenResult::Unreadable;
    }
    return OpenResult::Ok;
}

void PreferenceStore::OpenReadOnly(const std::string& message) {
    std::string reason;
    // A read-only connection to a write-ahead-logged file makes a log and its
    // index next to it and leaves them when it closes. Without a log there is
    // nothing but the file to read (every connection to such a file keeps one
    // while open), so it is read as it stands, making nothing. A read-only
    // folder may not take those files either; then the file is read as it stands too.
    std::error_code ec;
    const bool asItStands =
        IsWriteAheadLogged(path_) && !fs::exists(StoreFiles::WithSuffix(path_, "-wal"), ec);
    for (const bool immutable : {false, true}) {
        if (asItStands && !immutable) continue;
        const std::string uri = FileUri(path_, immutable ? "mode=ro&immutable=1" : "mode=ro");
        int rc =
            sqlite3_open_v2(uri.c_str(), &db_,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db_, static_cast<int>(options_.busyTimeout.count()));
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            bool fresh = false;
            if (Inspect(false, reason, fresh) == OpenResult::Ok &&
                (fresh || LoadValues(reason) == OpenResult::Ok)) {
                readOnly_ = true;
                Debug::LogError(message);
                return;
            }
        } else {
            reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        }
        CloseDb();
        values_.clear();
        unreadable_.clear();
    }
    Debug::LogError(
        fmt::format("Preference store at {} could not be opened ({}); changes will not be saved.",
                    path_.string(), reason));
}

bool PreferenceStore::CreateSchema(std::string& reason) {
    // IF NOT EXISTS: another process may create the same fresh store at once.
    const std::string sql = fmt::format(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
        "value);"
        "PRAGMA user_version={};"
        "COMMIT;",
        kSchemaVersion);
    if (SqliteExec(db_, sql.c_str()) == SQLITE_OK) return true;
    reason = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) SqliteExec(db_, "ROLLBACK");
    return false;
}

PreferenceStore::OpenResult PreferenceStore::LoadValues(std::string& reason) {
    Statement select(db_, "SELECT key, kind, value FROM prefs");
    int rc = select.PrepareResult();
    if (select.Prepared()) {
        sqlite3_stmt* row = select.get();
        std::vector<std::pair<std::string, std::string>> unreadable;
        while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
            if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
                Debug::LogError(fmt::format(
                    "Preference store at {} holds a value without a key; it is ignored.",
                    path_.string()));
                continue;
            }
            std::string key = ColumnBytes(row, 0);
            std::string why;
            std::optional<Value> value = ReadValue(row, why);
            if (!value) {
                // The row stays in the file until the key is set or deleted;
                // then its text is kept under the copy key first.
                unreadable.emplace_back(key, std::move(why));
                unreadable_.insert_or_assign(std::move(key), ColumnBytes(row, 2));
                continue;
            }
            values_.insert_or_assign(std::move(key), std::move(*value));
        }
        if (rc == SQLITE_DONE) {
            // Named once every row is in, so the copy key is the one it will get.
            for (const auto& [key, why] : unreadable)
                Debug::LogError(fmt::format(
                    "Preference store at {} holds an unreadable value for key '{}' ({}); it is "
                    "kept under '{}' before a new value replaces it.",
                    path_.string(), key, why, NextCopyKey(key)));
            return OpenResult::Ok;
        }
    }
    reason = sqlite3_errmsg(db_);
    return MeansUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
}

std::optional<PreferenceStore::Value> PreferenceStore::ReadValue(sqlite3_stmt* row,
                                                                 std::string& reason) {
    const sqlite3_int64 kind = sqlite3_column_int64(row, 1);
    const int type = sqlite3_column_type(row, 2);
    switch (kind) {
        case static_cast<sqlite3_int64>(Kind::String):
            if (type == SQLITE_TEXT) return ColumnBytes(row, 2);
            reason = fmt::format("a text holds {}", StorageName(type));
            return std::nullopt;
        case static_cast<sqlite3_int64>(Kind::Int): {
            if (type != SQLITE_INTEGER) {
                reason = fmt::format("an integer holds {}", StorageName(type));
                return std::nullopt;
            }
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(v);
            reason = fmt::format("the integer {} does not fit in 32 bits", v);
            return std::nullopt;
        }
        case static_cast<sqlite3_int64>(Kind::Float):
            if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
                return static_cast<float>(sqlite3_column_double(row, 2));
            // SQLite stores a NaN as NULL.
            if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            reason = fmt::format("a number holds {}", StorageName(type));
            return std::nullopt;
        default:
            reason = fmt::format("its kind {} is unknown", kind);
            return std::nullopt;
    }
}

void PreferenceStore::KeepUnreadable(std::string_view key) {
    const auto it = unreadable_.find(key);
    if (it == unreadable_.end()) return;
    KeepCopy(it->first, it->second);
    unreadable_.erase(it);
}

namespace {

// The number of copy `key` of `prefix` ("<key>.unreadable"): 0 for the prefix
// itself, n for "<prefix>-n"; empty for any other key.
std::optional<std::uint64_t> CopyNumber(std::string_view prefix, std::string_view key) {
    if (!key.starts_with(prefix)) return std::nullopt;
    const std::string_view rest = key.substr(prefix.size());
    if (rest.empty()) return 0;
    if (rest.size() < 2 || rest.size() > 19 || rest[0] != '-' || rest[1] == '0')
        return std::nullopt;
    std::uint64_t n = 0;
    for (const char c : rest.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return n;
}

}  // namespace

std::string PreferenceStore::NextCopyKey(std::string_view key) const {
    const std::string prefix = std::string(key) + kUnreadableSuffix;
    std::optional<std::uint64_t> newest;
    for (auto it = values_.lower_bound(prefix);
         it != values_.end() && std::string_view(it->first).starts_with(prefix); ++it)
        if (const auto n = CopyNumber(prefix, it->first); n && (!newest || *n > *newest))
            newest = n;
    return newest ? fmt::format("{}-{}", prefix, *newest + 1) : prefix;
}

std::string PreferenceStore::KeepCopy(std::string_view key, std::string_view bytes) {
    std::string copyKey = NextCopyKey(key);
    std::string text(bytes.substr(0, kMaxUnreadableBytes));
    values_.insert_or_assign(copyKey, text);
    pending_.insert_or_assign(copyKey, std::move(text));
    // The oldest copies beyond the kept number go.
    const std::string prefix = std::string(key) + kUnreadableSuffix;
    std::map<std::uint64_t, std::string> copies;
    for (auto it = values_.lower_bound(prefix);
         it != values_.end() && std::string_view(it->first).starts_with(prefix); ++it)
        if (const auto n = CopyNumber(prefix, it->first)) copies.emplace(*n, it->first);
    for (auto it = copies.begin(); copies.size() > kKeptUnreadable; it = copies.erase(it)) {
        values_.erase(it->second);
        pending_.insert_or_assign(it->second, std::nullopt);
    }
    return copyKey;
}

std::string PreferenceStore::KeepUnreadableCopy(std::string_view key, std::string_view bytes) {
    if (key.empty()) {
        Debug::LogError("KeepUnreadableCopy: the preference key is empty; nothing is stored.");
        return {};
    }
    std::lock_guard lock(mutex_);
    return KeepCopy(key, bytes);
}

void PreferenceStore::CloseDb() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool PreferenceStore::Flush(std::string& error) {
    // IMMEDIATE takes the write lock up front, so a busy store fails here,
    // after the busy timeout, before anything is written.
    bool ok = SqliteExec(db_, "BEGIN IMMEDIATE") == SQLITE_OK;
    if (!ok) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    if (pendingDeleteAll_) ok = SqliteExec(db_, "DELETE FROM prefs") == SQLITE_OK;
    if (ok) {
        Statement upsert(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
        Statement erase(db_, "DELETE FROM prefs WHERE key = ?1");
        ok = upsert.Prepared() && erase.Prepared();
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
            const auto& [key, change] = *it;
            sqlite3_stmt* stmt = change ? upsert.get() : erase.get();
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (change) {
                if (const auto* s = std::get_if<std::string>(&*change)) {
                    sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::String));
                    sqlite3_bind_text(stmt, 3, s->data(), static_cast<int>(s->size()),
                                      SQLITE_STATIC);
                } else if (const auto* i = std::get_if<std::int32_t>(&*change)) {
                    sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Int));
                    sqlite3_bind_int(stmt, 3, *i);
                } else {
                    sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Float));
                    sqlite3_bind_double(stmt, 3, std::get<float>(*change));
                }
            }
            ok = sqlite3_step(stmt) == SQLITE_DONE;
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    }
    if (ok) ok = SqliteExec(db_, "COMMIT") == SQLITE_OK;
    if (!ok) {
        error = sqlite3_errmsg(db_);
        // Some errors (a full disk) already rolled the transaction back.
        if (!sqlite3_get_autocommit(db_)) SqliteExec(db_, "ROLLBACK");
    }
    return ok;
}

void PreferenceStore::Set(std::string_view key, Value value, const char* caller) {
    if (key.empty()) {
        Debug::LogError(fmt::format("{}: the preference key is empty; nothing is stored.", caller));
        return;
    }
    std::lock_guard lock(mutex_);
    KeepUnreadable(key);
    // The file will hold this value after the next Save either way.
    if (const auto it = values_.find(key); it != values_.end() && SameValue(it->second, value))
        return;
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value), "SetString");
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value, "SetInt");
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value, "SetFloat");
}

template <typename T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue));
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Get<std::int32_t>(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    KeepUnreadable(key);
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    pending_.clear();
    unreadable_.clear();
    pendingDeleteAll_ = true;
}

bool PreferenceStore::Save() {
    std::lock_guard lock(mutex_);
    if (pending_.empty() && !pendingDeleteAll_) return true;
    // Said once when the store opened.
    if (readOnly_) return false;
    if (db_) {
        std::string error;
        if (!Flush(error)) {
            Debug::LogError(fmt::format(
                "Preference store at {} could not be saved ({}); the pending changes are kept for "
                "the next save.",
                path_.string(), error));
            return false;
        }
    } else if (persistent_) {
        Debug::LogError(fmt::format(
            "Preference store at {} is not open; the pending changes are kept in memory only.",
            path_.string()));
        return false;
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    if (backup_) backup_->RequestIfDue();
    return true;
}

bool PreferenceStore::IsOpen() const {
    return db_ != nullptr;
}

bool PreferenceStore::IsReadOnly() const {
    return readOnly_;
}

void PreferenceStore::WaitForBackup() {
    if (backup_) backup_->WaitIdle();
}

}  // namespace engine
