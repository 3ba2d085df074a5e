#pragma once
// File-level helpers of the preference store: where the store lives by
// default, and how an unreadable store file is moved aside (never deleted or
// overwritten) together with its SQLite companions. Called by PreferenceStore.

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

class StoreFiles {
public:
    /// Companion files SQLite keeps next to a database. They belong to the
    /// file they sit next to: left behind, a stale journal or write-ahead log
    /// would be replayed into the fresh store created at the same path.
    static constexpr std::array<const char*, 3> kCompanionSuffixes{"-wal", "-shm", "-journal"};

    /// `$XDG_DATA_HOME/brawler/prefs.db`, else `$HOME/.local/share/brawler/prefs.db`
    /// (a relative XDG_DATA_HOME is ignored), else `prefs.db` in the working
    /// folder. Creates nothing.
    static std::filesystem::path DefaultPath();

    /// `<store>.corrupt-YYYYMMDDTHHMMSSZ` for `now` in UTC, with `-1`, `-2` …
    /// appended when that name or one of its companions already exists.
    static std::filesystem::path AsidePath(const std::filesystem::path& store,
                                           std::chrono::system_clock::time_point now);

    /// Renames `store` and every existing companion to `aside` (+ suffix).
    /// On failure returns false with the reason in `error`.
    static bool MoveAside(const std::filesystem::path& store, const std::filesystem::path& aside,
                          std::string& error);

    static std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix);
};

}  // namespace engine
