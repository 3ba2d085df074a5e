#include "engine/prefs/PreferenceStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <bit>
#include <limits>
#include <set>

#include "engine/log/Debug.h"
#include "engine/prefs/StoreFiles.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

class Statement {
public:
    Statement(sqlite3* db, const char* sql)
        : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared() const { return rc_ == SQLITE_OK; }
    int PrepareResult() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Only these mean the bytes on disk are not a store we can use; anything else
// (busy, I/O, permissions, full disk) may pass, so the file is left alone.
bool MeansUnreadable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs a statement whose first row's first column is the answer.
int QueryFirst(sqlite3* db, const char* sql, sqlite3_int64* asInt, std::string* asText) {
    Statement stmt(db, sql);
    if (!stmt.Prepared()) return stmt.PrepareResult();
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        if (asInt) *asInt = sqlite3_column_int64(stmt.get(), 0);
        if (asText) {
            const auto* text = sqlite3_column_text(stmt.get(), 0);
            *asText = text ? reinterpret_cast<const char*>(text) : "";
        }
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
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
    CloseDb();
}

fs::path PreferenceStore::DefaultPath() {
    return StoreFiles::DefaultPath();
}

void PreferenceStore::OpenFile() {
    const std::string where = path_.string();
    std::error_code ec;
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
    if (ec) {
        Debug::LogError(fmt::format(
            "Preference store at {} could not be opened ({}); changes will not be saved.", where,
            ec.message()));
        return;
    }
    // The second attempt runs on the fresh file left after moving the bad one aside.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string reason;
        const OpenResult result = TryOpen(reason);
        if (result == OpenResult::Ok) return;
        CloseDb();
        values_.clear();
        if (result == OpenResult::Failed || attempt > 0) {
            Debug::LogError(fmt::format(
                "Preference store at {} could not be opened ({}); changes will not be saved.",
                where, reason));
            return;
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
        Debug::LogError(fmt::format("Preference store at {} is unreadable ({}); moved aside to {}.",
                                    where, reason, aside.string()));
    }
}

PreferenceStore::OpenResult PreferenceStore::TryOpen(std::string& reason) {
    auto failure = [&](int rc) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return MeansUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    };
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
    sqlite3_int64 version = 0;
    if ((rc = QueryFirst(db_, "PRAGMA user_version", &version, nullptr)) != SQLITE_OK)
        return failure(rc);
    if (version > kSchemaVersion) {
        reason = fmt::format("its schema version {} is newer than {}", version, kSchemaVersion);
        return OpenResult::Unreadable;
    }
    const bool fresh = version == 0;
    if (fresh) {
        sqlite3_int64 objects = 0;
        if ((rc = QueryFirst(db_, "SELECT count(*) FROM sqlite_master", &objects, nullptr)) !=
            SQLITE_OK)
            return failure(rc);
        if (objects > 0) {
            reason = "it is an SQLite database of another kind";
            return OpenResult::Unreadable;
        }
    } else {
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
        // Writing into a damaged b-tree spreads the damage, so check before use.
        std::string check;
        if ((rc = QueryFirst(db_, "PRAGMA quick_check", nullptr, &check)) != SQLITE_OK)
            return failure(rc);
        if (check != "ok") {
            reason = fmt::format("integrity check failed: {}", check);
            return OpenResult::Unreadable;
        }
    }

    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    std::string mode;
    if ((rc = QueryFirst(db_, "PRAGMA journal_mode=WAL", nullptr, &mode)) != SQLITE_OK)
        return failure(rc);
    if (mode != "wal")
        Debug::LogWarning(fmt::format(
            "Preference store at {} cannot use write-ahead logging; it keeps the {} journal.",
            path_.string(), mode));
    if ((rc = Exec(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return failure(rc);

    if (fresh && !CreateSchema(reason)) return OpenResult::Failed;
    return LoadValues(reason);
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
    if (Exec(db_, sql.c_str()) == SQLITE_OK) return true;
    reason = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    return false;
}

PreferenceStore::OpenResult PreferenceStore::LoadValues(std::string& reason) {
    Statement select(db_, "SELECT key, kind, value FROM prefs");
    int rc = select.PrepareResult();
    if (select.Prepared()) {
        sqlite3_stmt* row = select.get();
        while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
            if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
                Debug::LogError(fmt::format(
                    "Preference store at {} holds a value without a key; it is ignored.",
                    path_.string()));
                continue;
            }
            std::string key = ColumnBytes(row, 0);
            std::string unreadable;
            std::optional<Value> value = ReadValue(row, unreadable);
            if (!value) {
                // The row stays in the file until the key is set or deleted;
                // then its text is kept under the copy key first.
                const std::string copyKey = key + kUnreadableSuffix;
                Debug::LogError(fmt::format(
                    "Preference store at {} holds an unreadable value for key '{}' ({}); it is "
                    "kept under '{}' before a new value replaces it.",
                    path_.string(), key, unreadable, copyKey));
                unreadable_.insert_or_assign(std::move(key), ColumnBytes(row, 2));
                continue;
            }
            values_.insert_or_assign(std::move(key), std::move(*value));
        }
        if (rc == SQLITE_DONE) return OpenResult::Ok;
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
    std::string copyKey = it->first + kUnreadableSuffix;
    values_.insert_or_assign(copyKey, it->second);
    pending_.insert_or_assign(std::move(copyKey), std::move(it->second));
    unreadable_.erase(it);
}

void PreferenceStore::CloseDb() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool PreferenceStore::Flush(std::string& error) {
    // IMMEDIATE takes the write lock up front, so a busy store fails here,
    // after the busy timeout, before anything is written.
    bool ok = Exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK;
    if (!ok) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    if (pendingDeleteAll_) ok = Exec(db_, "DELETE FROM prefs") == SQLITE_OK;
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
    if (ok) ok = Exec(db_, "COMMIT") == SQLITE_OK;
    if (!ok) {
        error = sqlite3_errmsg(db_);
        // Some errors (a full disk) already rolled the transaction back.
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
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
    return true;
}

bool PreferenceStore::IsOpen() const {
    return db_ != nullptr;
}

}  // namespace engine
