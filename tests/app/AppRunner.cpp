#include "tests/app/AppRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/TestData.h"

namespace Brawnex::App::test {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// Software GL, no sound card.
constexpr const char* kEnvironment = "env SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 ";
constexpr const char* kXvfb = "timeout 240 xvfb-run -a -s '-screen 0 1280x720x24 -nolisten tcp' ";

AppRun System(const std::string& command, const fs::path& log) {
    AppRun run;
    const int status = std::system((command + " > " + Quote(log.string()) + " 2>&1").c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadFile(log);
    return run;
}

}  // namespace

AppRunner::AppRunner() {
    static std::atomic<int> count{0};
    dir_ = fs::temp_directory_path() /
           ("brawler-app-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
}

AppRunner::~AppRunner() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

bool AppRunner::OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string d;
    while (std::getline(dirs, d, ':'))
        if (!d.empty() && ::access((fs::path(d) / program).c_str(), X_OK) == 0) return true;
    return false;
}

std::string AppRunner::NoDisplayReason() {
    const bool haveXvfb = OnPath("xvfb-run") && OnPath("Xvfb");
    if (haveXvfb) return {};
    return "No X server can be started: xvfb-run/Xvfb are not installed (scripts/setup.sh "
           "installs xvfb)";
}

bool AppRunner::XvfbFailed(const AppRun& run) {
    return run.status != 0 && run.output.find("Xvfb failed to start") != std::string::npos;
}

AppRun AppRunner::Run(const std::string& options, bool windowed, bool withSave) const {
    std::string app = std::string(kEnvironment) + Quote(BRAWLER_APP_PATH) + " " + options +
                      " --data " + Quote(engine::test::DataDir().string());
    if (withSave) app += " --save " + Quote(save().string());
    return System(windowed ? kXvfb + app : "timeout 240 " + app, dir_ / "app.log");
}

AppRun AppRunner::RunScript(const std::string& script) const {
    const fs::path file = dir_ / "drive.sh";
    {
        std::ofstream out(file);
        out << "set -u\napp=" << Quote(BRAWLER_APP_PATH) << "\ndata="
            << Quote(engine::test::DataDir().string()) << "\ncd " << Quote(dir_.string())
            << "\nexport SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1\n"
            << script;
    }
    return System(std::string(kXvfb) + "sh " + Quote(file.string()), dir_ / "drive.log");
}

}  // namespace Brawnex::App::test
