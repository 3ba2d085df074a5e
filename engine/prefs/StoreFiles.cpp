#include "engine/prefs/StoreFiles.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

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
    if (fs::exists(fs::symlink_status(candidate, ec))) return true;
    for (const char* suffix : StoreFiles::kCompanionSuffixes)
        if (fs::exists(fs::symlink_status(StoreFiles::WithSuffix(candidate, suffix), ec)))
            return true;
    return false;
}

}  // namespace

fs::path StoreFiles::WithSuffix(const fs::path& path, const char* suffix) {
    fs::path out = path;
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
    fs::path candidate = base;
    for (int counter = 1; NameTaken(candidate); ++counter)
        candidate = WithSuffix(base, fmt::format("-{}", counter).c_str());
    return candidate;
}

bool StoreFiles::MoveAside(const fs::path& store, const fs::path& aside, std::string& error) {
    std::error_code ec;
    fs::rename(store, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(store, suffix);
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        fs::rename(companion, WithSuffix(aside, suffix), ec);
        if (ec) {
            error = fmt::format("{}: {}", companion.string(), ec.message());
            return false;
        }
    }
    return true;
}

}  // namespace engine
