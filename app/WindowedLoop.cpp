/*
 * Drives the engine from a window. Each pass pumps events, runs one engine frame, draws it,
 * captures it if it is the last and a screenshot is wanted, then shows it. The loop ends on a quit
 * request, when PumpEvents returns false, or at the frame count. A current Engine must exist
 * beforehand.
 */
#include "app/WindowedLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/platform/UrlOpener.h"
#include "engine/window/FrontEnd.h"
#include "engine/window/SdlUrlBackend.h"

namespace Brawnex::App {

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // The fourth conversion catches trailing text: "1280x720" fills three and passes, "1280x720p"
    // fills four and fails, "1280" fills one and fails.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X'))
        return false;
    if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
    // Written only after both checks, so rejected text leaves the caller's size as it was.
    width = w;
    height = h;
    return true;
}

bool RunWindowed(const WindowedOptions& options, long& framesRun) {
    framesRun = 0;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return false;
    engine::FrontEnd front;
    engine::WindowSettings settings;
    settings.title = engine::Application::productName();
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    settings.vsync = options.vsync;
    if (!front.Open(settings)) return false;
    if (options.openUrls) engine->Service<engine::UrlOpener>().SetBackend(
        std::make_shared<engine::SdlUrlBackend>());

    using Clock = std::chrono::steady_clock;
    const bool fixedStep = !options.screenshot.empty();
    constexpr float kFixedFrame = 1.0f / 60.0f;
    auto last = Clock::now();
    bool ok = true;
    while (!engine::Application::quitRequested()) {
        if (!front.PumpEvents()) {
            engine::Application::Quit();
            break;
        }
        // Also the base of the sleep below: at 50 fps the loop wakes 20 ms after this point, so
        // work done in the pass counts towards its 20 ms.
        const auto now = Clock::now();
        float dt = fixedStep ? kFixedFrame : std::chrono::duration<float>(now - last).count();
        last = now;
        if (options.beforeFrame) options.beforeFrame();
        engine->RunFrame(std::max(dt, 0.0f));
        ++framesRun;
        front.RenderFrame();
        // framesRun already includes this frame: with frames = 2 the second pass is the last. A
        // negative count never ends the loop.
        const bool lastFrame = options.frames >= 0 && framesRun >= options.frames;
        if (lastFrame && !options.screenshot.empty()) {
            // A failed capture still lets the frame be shown and the front end closed; only the
            // result turns false.
            ok = front.Capture(options.screenshot);
            if (ok) std::printf("brawler: screenshot %s\n", options.screenshot.c_str());
        }
        front.Show();
        if (lastFrame) break;
        // Without vsync, a target frame rate set by the game paces the loop.
        if (const int fps = engine::Application::targetFrameRate(); fps > 0 && !options.vsync)
            std::this_thread::sleep_until(
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
    }
    front.Close();
    return ok;
}

}  // namespace Brawnex::App
