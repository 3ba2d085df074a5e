/*
 * Names, moves, replaces and deletes store files, treating a database and its SQLite companions as
 * one set. AsidePath() picks a free name, MoveAside() renames the set to it, and PruneAside()
 * deletes the oldest sets. Naming and pruning both read existing names through AsideOrder(), so a
 * change to the name format must be made there and in AsidePath() together. No state is kept
 * between calls: the folder listing is the only record of earlier files.
 */
#include "engine/prefs/StoreFiles.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Only an absolute value counts, as a relative one would depend on the
// working folder the game happens to be started from.
bool UsableDir(const char* value) {
    return value && *value && fs::path(value).is_absolute();
}

bool NameTaken(const fs::path& candidate) {
    std::error_code ec;
    // symlink_status() does not follow links, so a dangling link also counts as taken. Companions
    // count too, because MoveAside() would otherwise rename over them.
    if (fs::exists(fs::symlink_status(candidate, ec))) return true;
    for (const char* suffix : StoreFiles::kCompanionSuffixes)
        if (fs::exists(fs::symlink_status(StoreFiles::WithSuffix(candidate, suffix), ec)))
            return true;
    return false;
}

bool SyncFile(const fs::path& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        // The message is built before close(), which may change errno.
        error = fmt::format("{}: {}", path.string(), std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

// "<store>.corrupt-YYYYMMDDTHHMMSSZ[-N]": the stamp and the counter, to sort by age.
std::optional<std::pair<std::string, long>> AsideOrder(const std::string& name,
                                                       const std::string& prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string rest = name.substr(prefix.size());
    constexpr size_t kStamp = 16;  // YYYYMMDDTHHMMSSZ
    if (rest.size() < kStamp) return std::nullopt;
    // A bare stamp keeps 0 and so sorts before "-1"; for "-12" the loop goes to 1, then 1 * 10 + 2
    // = 12.
    long counter = 0;
    if (rest.size() > kStamp) {
        if (rest[kStamp] != '-' || rest.size() == kStamp + 1) return std::nullopt;
        for (size_t i = kStamp + 1; i < rest.size(); ++i) {
            // The limit is tested before multiplying, so the counter ends at 10,000,009 at most
            // and fits a 32-bit long. A companion's "-wal" is refused at its "w".
            if (rest[i] < '0' || rest[i] > '9' || counter > 1'000'000) return std::nullopt;
            counter = counter * 10 + (rest[i] - '0');
        }
    }
    return std::pair{rest.substr(0, kStamp), counter};
}

}  // namespace

void StoreFiles::PruneAside(const fs::path& store) {
    const std::string prefix = store.filename().string() + ".corrupt-";
    std::vector<std::pair<std::pair<std::string, long>, fs::path>> aside;
    std::error_code ec;
    const fs::path folder = store.has_parent_path() ? store.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // Companions carry a suffix that no aside name ends with, so they never match.
        if (auto order = AsideOrder(entry.path().filename().string(), prefix))
            aside.emplace_back(std::move(*order), entry.path());
    }
    if (aside.size() <= kKeptAside) return;
    // The fixed-width UTC stamp sorts by time as plain text, and the counter compares as a number,
    // so "-10" comes after "-9". With seven files, indexes 0 and 1 are then removed.
    std::sort(aside.begin(), aside.end());
    for (size_t i = 0; i + kKeptAside < aside.size(); ++i) RemoveWithCompanions(aside[i].second);
}

bool StoreFiles::ReplaceWhole(const fs::path& from, const fs::path& to, std::string& error) {
    // Synced first, the new bytes are on disk before any name points at them;
    // a rename lost with the power leaves the old file under the name.
    if (!SyncFile(from, error)) return false;
    std::error_code ec;
    // A rename replaces the target in one step only within one file system, so `from` must be on
    // the same one; StoreBackup keeps its temporary files beside the target.
    fs::rename(from, to, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

void StoreFiles::RemoveWithCompanions(const fs::path& file) {
    std::error_code ec;
    // A missing file is no error for remove(), and other failures are dropped, so callers can
    // clean up without checking first.
    fs::remove(file, ec);
    for (const char* suffix : kCompanionSuffixes) fs::remove(WithSuffix(file, suffix), ec);
}

fs::path StoreFiles::WithSuffix(const fs::path& path, const char* suffix) {
    fs::path out = path;
    // += extends the file name itself, where / would add a new path component.
    out += suffix;
    return out;
}

fs::path StoreFiles::DefaultPath() {
    const fs::path tail = fs::path("brawler") / "prefs.db";
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); UsableDir(xdg)) return fs::path(xdg) / tail;
    if (const char* home = std::getenv("HOME"); UsableDir(home))
        return fs::path(home) / ".local" / "share" / tail;
    return "prefs.db";
}

fs::path StoreFiles::AsidePath(const fs::path& store, std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);

    const fs::path base = WithSuffix(store, fmt::format(".corrupt-{}", stamp).c_str());
    // Past the highest counter in use, so names sort by age even after the
    // oldest were pruned.
    const std::string prefix = store.filename().string() + ".corrupt-";
    long next = 0;
    std::error_code ec;
    const fs::path folder = store.has_parent_path() ? store.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        // Stripped so that a companion left without its main file still holds its counter:
        // "-3-wal" after the stamp counts as 3 and makes the next one 4.
        for (const char* suffix : kCompanionSuffixes)
            if (name.ends_with(suffix)) name.resize(name.size() - std::strlen(suffix));
        if (auto order = AsideOrder(name, prefix); order && order->first == stamp)
            next = std::max(next, order->second + 1);
    }
    fs::path candidate = next == 0 ? base : WithSuffix(base, fmt::format("-{}", next).c_str());
    for (long counter = next + 1; NameTaken(candidate); ++counter)
        candidate = WithSuffix(base, fmt::format("-{}", counter).c_str());
    return candidate;
}

bool StoreFiles::MoveAside(const fs::path& store, const fs::path& aside, std::string& error) {
    std::error_code ec;
    // The store goes first: if this rename fails, nothing has moved.
    fs::rename(store, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(store, suffix);
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        // The suffix follows the new name, since SQLite finds companions by the database's name.
        // When this rename fails, the store itself has already moved, and the error names the
        // companion.
        fs::rename(companion, WithSuffix(aside, suffix), ec);
        if (ec) {
            error = fmt::format("{}: {}", companion.string(), ec.message());
            return false;
        }
    }
    return true;
}

}  // namespace engine
