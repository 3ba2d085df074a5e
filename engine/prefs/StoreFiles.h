#pragma once
// File-level helpers of the preference store: where the store lives by
// default, how an unreadable store file is moved aside together with its
// SQLite companions (the newest kKeptAside are kept), and how a file replaces
// another durably. Called by PreferenceStore and StoreBackup.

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

    /// Removes the older moved-aside files of `store` (with their companions),
    /// keeping the kKeptAside newest.
    static void PruneAside(const std::filesystem::path& store);

    /// Moves `from` over `to` so that a crash at any moment leaves `to` whole,
    /// old or new: `from` is synced, then renamed.
    static bool ReplaceWhole(const std::filesystem::path& from, const std::filesystem::path& to,
                             std::string& error);
    /// Removes `file` and its companions, if there.
    static void RemoveWithCompanions(const std::filesystem::path& file);

    static std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix);

    /// How many moved-aside files of one store are kept.
    static constexpr size_t kKeptAside = 5;
};

}  // namespace engine
