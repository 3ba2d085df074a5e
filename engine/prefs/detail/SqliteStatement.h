#pragma once
// Small SQLite helpers shared by the preference store's sources: a prepared
// statement that finalises itself, and one-line queries.

#include <sqlite3.h>

#include <string>

namespace engine::detail {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql)
        : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
    ~SqliteStatement() { sqlite3_finalize(stmt_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Prepared() const { return rc_ == SQLITE_OK; }
    int PrepareResult() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

inline int SqliteExec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

/// Runs a statement whose first row's first column is the answer.
inline int SqliteQueryFirst(sqlite3* db, const char* sql, sqlite3_int64* asInt,
                            std::string* asText) {
    SqliteStatement stmt(db, sql);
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

}  // namespace engine::detail
