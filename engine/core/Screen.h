#pragma once
// Screen: the size and density of the display as game code reads them. The
// front end sets them (window size, device dpi); headless runs keep the phone
// defaults 1080 x 1920 at 440 dpi. The values belong to the running engine.

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 440.0f;

    static int width();
    static int height();
    static float dpi();
    /// Whether the window covers the display (headless: true, as on a phone).
    static bool fullScreen();
    static void SetFullScreen(bool value);

    /// Non-positive sizes are refused with an error.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
