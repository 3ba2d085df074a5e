#pragma once
// Runs the brawler executable as a player or a caller starts it, headless or
// in a real window under a virtual X server (tests/support/VirtualDisplay.h),
// in a temporary folder of its own that also holds its save, and reads what
// it printed.

#include <filesystem>
#include <string>

#include "tests/support/VirtualDisplay.h"

namespace Brawnex::App::test {

class AppRunner {
public:
    AppRunner();
    ~AppRunner();
    AppRunner(const AppRunner&) = delete;
    AppRunner& operator=(const AppRunner&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    /// The runs' save file (dir/prefs.db).
    std::filesystem::path save() const { return dir_ / "prefs.db"; }

    /// Runs the app with `options` (plus --data, and --save unless not
    /// `withSave`), headless or in a window on a 1280 x 720 screen, and waits
    /// for it. A windowed run is `skipped` when no X server can be started.
    engine::test::DisplayRun Run(const std::string& options, bool windowed,
                                 bool withSave = true) const;
    /// A shell script run on the screen, with `$app` (the app's path) and
    /// `$data` (the data folder) set, in dir(): tests that drive the window
    /// from outside.
    engine::test::DisplayRun RunScript(const std::string& script) const;

private:
    std::filesystem::path dir_;
};

}  // namespace Brawnex::App::test
