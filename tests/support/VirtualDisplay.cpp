/*
 * Builds one shell command, waits for it to end and returns its status and printed text, which
 * travels through the log file. The PATH search decides whether xvfb-run wraps the program; an
 * existing DISPLAY is the fallback, and with neither nothing runs.
 */
#include "tests/support/VirtualDisplay.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine::test {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    // Empty PATH entries, which a shell takes as the current directory, are passed over.
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0)
            return true;
    return false;
}

DisplayRun RunUnderVirtualDisplay(const std::string& program, int width, int height,
                                  const std::filesystem::path& log) {
    DisplayRun run;
    const bool haveDisplay = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
    const bool haveXvfb = OnPath("xvfb-run") && OnPath("Xvfb");
    if (!haveXvfb && !haveDisplay) {
        run.skipped = true;
        run.reason = "No X server can be started: xvfb-run/Xvfb are not installed and DISPLAY "
                     "is unset (scripts/setup.sh installs xvfb)";
        return run;
    }
    // 1280 by 720 gives "1280x720x24"; only the xvfb-run branch uses it, so a run on DISPLAY keeps
    // that screen's size.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string command =
        (haveXvfb ? "timeout 240 xvfb-run -a -s '-screen 0 " + screen + " -nolisten tcp' "
                  : std::string("timeout 240 ")) +
        "env SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 " + program;
    run.status = std::system((command + " > '" + log.string() + "' 2>&1").c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    // An installed Xvfb can still fail to start, which counts as skipped; other non-zero statuses
    // are left to the caller.
    if (run.status != 0 && run.output.find("Xvfb failed to start") != std::string::npos) {
        run.skipped = true;
        run.reason = "No X server can be started: " + run.output;
    }
    return run;
}

}  // namespace engine::test
