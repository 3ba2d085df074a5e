#pragma once
// Runs the brawler executable as a player or a caller starts it, headless or
// in a real window under a virtual X server (Mesa's software GL, no sound
// card, a time limit), on a save of its own in a temporary folder, and reads
// what it printed and the screenshot it took.

#include <filesystem>
#include <string>

#include "engine/draw/ImageFile.h"

namespace Brawnex::App::test {

struct AppRun {
    int status = -1;
    /// What it printed, stdout and stderr together.
    std::string output;
};

class AppRunner {
public:
    AppRunner();
    ~AppRunner();
    AppRunner(const AppRunner&) = delete;
    AppRunner& operator=(const AppRunner&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    /// The runs' save file (dir/prefs.db).
    std::filesystem::path save() const { return dir_ / "prefs.db"; }

    /// Why no window can be opened here (no Xvfb and no display); empty
    /// when one can.
    static std::string NoDisplayReason();
    /// Whether a program is on the PATH.
    static bool OnPath(const std::string& program);

    /// Runs the app with `options` (plus --data, and --save unless not
    /// `withSave`), headless or under xvfb-run (a display of 1280 x 720), and
    /// waits for it.
    AppRun Run(const std::string& options, bool windowed, bool withSave = true) const;
    /// A shell command under xvfb-run with the app's environment; `app`
    /// stands for the app's path quoted. For tests that drive the window
    /// from outside.
    AppRun RunScript(const std::string& script) const;

    /// Whether the output says that no X server could be started.
    static bool XvfbFailed(const AppRun& run);

private:
    std::filesystem::path dir_;
};

}  // namespace Brawnex::App::test
