#pragma once
// The windowed game loop: opens the front end and runs engine frames as the
// display presents them, with the engine's fixed physics
// step, until the window closes (or after a set number of frames, for
// screenshots). A screenshot run steps a fixed 1/60 s per frame so its
// picture is the same on every machine.

#include <functional>
#include <string>

namespace Brawnex::App {

struct WindowedOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    /// Frames to run; negative: until the window closes.
    long frames = -1;
    /// Written as PNG after the last frame, when set (needs frames > 0).
    std::string screenshot;
    /// A scene the window starts on instead of the game scene (build index
    /// 0), such as "Demo"; empty for the game's own start. main loads it
    /// before the loop.
    std::string scene;
    /// Called before each engine frame (scripted taps, a requested window).
    std::function<void()> beforeFrame;
    /// Addresses the game opens go to the desktop's browser; off for scripted
    /// runs, which only record them.
    bool openUrls = false;
};

/// Parses "1280x720"; false for anything else or sizes below 16.
bool ParseWindowSize(const std::string& text, int& width, int& height);

/// Runs the loop; false (logged) when no window could be opened or the
/// screenshot could not be written.
bool RunWindowed(const WindowedOptions& options, long& framesRun);

}  // namespace Brawnex::App
