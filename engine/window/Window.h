#pragma once
// The game's window: an SDL window with an OpenGL 3.3 core context, resizable,
// windowed at a size or fullscreen on the desktop's resolution, with vsync on
// unless asked otherwise. Open fails (logged, nothing left open) when there is
// no display or no GL 3.3; headless runs never make one. It reports its
// drawable size to Screen whenever it changes.

#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Brawler";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool resizable = true;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Whether a display server is named in the environment (X11 or Wayland).
    static bool DisplayAvailable();

    bool Open(const WindowSettings& settings);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    /// Framebuffer size in pixels (may differ from the window size on high-dpi
    /// displays); also written to Screen.
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    /// Window-coordinate to pixel scale (1 without high-dpi).
    float pixelScaleX() const { return scaleX_; }
    float pixelScaleY() const { return scaleY_; }
    /// Reads the sizes again (after a resize event).
    void RefreshSize();

    void SwapBuffers();
    SDL_Window* handle() const { return window_; }
    void* glContext() const { return context_; }
    /// "OpenGL 4.5 (Core Profile) Mesa ..." once open.
    const std::string& glDescription() const { return glDescription_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    std::string glDescription_;
};

}  // namespace engine
