/*
 * Builds shell commands that start the app on the test data and hands them to std::system or the
 * virtual display. Each runner's files live in one folder, so its successive runs share a save.
 * The destructor deletes that folder, so read files before then.
 */
#include "tests/app/AppRunner.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/TestData.h"

namespace Brawnex::App::test {

namespace fs = std::filesystem;

namespace {

// Makes `s` one shell word; it must contain no single quote.
std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

constexpr int kScreenWidth = 1280, kScreenHeight = 720;

}  // namespace

AppRunner::AppRunner() {
    static std::atomic<int> count{0};
    // The process id separates concurrent test processes, the counter runners within one.
    dir_ = fs::temp_directory_path() /
           ("brawler-app-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
}

AppRunner::~AppRunner() {
    // With an error code, a failed removal doesn't throw from the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

engine::test::DisplayRun AppRunner::Run(const std::string& options, bool windowed,
                                        bool withSave) const {
    // `options` stays unquoted so the shell splits it into arguments.
    std::string app = Quote(BRAWLER_APP_PATH) + " " + options + " --data " +
                      Quote(engine::test::DataDir().string());
    if (withSave) app += " --save " + Quote(save().string());
    const fs::path log = dir_ / "app.log";
    if (windowed) return engine::test::RunUnderVirtualDisplay(app, kScreenWidth, kScreenHeight, log);
    engine::test::DisplayRun run;
    // The status is std::system's raw wait status: timeout's exit code 124 arrives as 31744 on
    // Linux.
    run.status = std::system(("timeout 240 " + app + " > " + Quote(log.string()) + " 2>&1").c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

engine::test::DisplayRun AppRunner::RunScript(const std::string& script) const {
    const fs::path file = dir_ / "drive.sh";
    {
        // The inner scope closes and flushes the script before sh reads it.
        std::ofstream out(file);
        out << "set -u\napp=" << Quote(BRAWLER_APP_PATH)
            << "\ndata=" << Quote(engine::test::DataDir().string()) << "\ncd "
            << Quote(dir_.string()) << "\n"
            << script;
    }
    return engine::test::RunUnderVirtualDisplay("sh " + Quote(file.string()), kScreenWidth,
                                                kScreenHeight, dir_ / "drive.log");
}

}  // namespace Brawnex::App::test
