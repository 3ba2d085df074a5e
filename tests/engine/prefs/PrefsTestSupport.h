#pragma once
// Shared by the preference store tests: a fresh temporary folder and a
// captured log per test, and small file and raw-SQLite helpers.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/log/Debug.h"

namespace engine::test {

class PrefsTempDirTest : public ::testing::Test {
protected:
    PrefsTempDirTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = fmt::format("brawler-prefs-{}-{}-{}", ::getpid(),
                                       info->test_suite_name(), info->name());
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = dir_ / "prefs.db";
    }
    ~PrefsTempDirTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    CaptureSink& log() { return capture_.sink(); }

    std::filesystem::path dir_;
    std::filesystem::path path_;

private:
    ScopedLogCapture capture_;
};

/// Runs as an ordinary user while alive, so that file permissions bind when
/// the tests run as root too; `dir` is handed to that user first.
class ScopedUnprivileged {
public:
    explicit ScopedUnprivileged(const std::filesystem::path& dir) {
        if (::geteuid() != 0) return;
        constexpr uid_t kNobody = 65534;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
            EXPECT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
        EXPECT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
        active_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        EXPECT_TRUE(active_);
    }
    ~ScopedUnprivileged() {
        if (!active_) return;
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
    }
    ScopedUnprivileged(const ScopedUnprivileged&) = delete;
    ScopedUnprivileged& operator=(const ScopedUnprivileged&) = delete;

private:
    bool active_ = false;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Runs SQL on the file through a connection of its own, as another program would.
inline void RawExec(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

}  // namespace engine::test
