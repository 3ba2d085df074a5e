#pragma once
// Runs a windowed program as a player would see it: under a virtual X server
// (xvfb-run) with Mesa's software GL and no sound card, or on the display
// DISPLAY names when no virtual server is installed, with a time limit. Used by the screenshot tests.

#include <filesystem>
#include <string>

namespace engine::test {

/// Whether `program` is an executable on the PATH.
bool OnPath(const std::string& program);

struct DisplayRun {
    bool skipped = false;  // no X server could be started
    std::string reason;    // why, when skipped
    int status = -1;       // the program's exit status (0: success)
    std::string output;    // what it printed (stdout and stderr)
};

/// Runs the shell command `program` on a `width` x `height` screen, its
/// output kept in `log`.
DisplayRun RunUnderVirtualDisplay(const std::string& program, int width, int height,
                                  const std::filesystem::path& log);

}  // namespace engine::test
