#pragma once
// The windowed front end in one piece: the window, the renderer with its draw
// lists and font atlas, the real input devices, the sound output and the
// overlay's drawing backend, plugged into the running engine's seams. The app
// loop calls PumpEvents, runs the engine frame, then RenderFrame and Show.
// Closing it unplugs everything, leaving the engine as headless as before.

#include <filesystem>
#include <memory>

#include "engine/draw/CanvasDrawList.h"
#include "engine/draw/FontAtlas.h"
#include "engine/draw/SceneDrawList.h"
#include "engine/draw/TextureImages.h"
#include "engine/gl/GlRenderer.h"
#include "engine/window/SdlInput.h"
#include "engine/window/Window.h"

namespace engine {

class ImGuiOverlayBackend;

class FrontEnd {
public:
    FrontEnd();
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    /// Opens the window and plugs in the devices; false (logged, nothing
    /// plugged in) when no window with OpenGL 3.3 can be opened.
    bool Open(const WindowSettings& settings);
    void Close();
    bool isOpen() const { return window_.isOpen(); }

    /// Handles the window's pending events; false once the window was closed.
    bool PumpEvents();
    /// Draws the engine's current frame: scene, canvases, overlay.
    void RenderFrame();
    /// Writes what RenderFrame drew as PNG; call before Show.
    bool Capture(const std::filesystem::path& path);
    /// Presents the frame (waits for vsync when on).
    void Show();

    Window& window() { return window_; }
    const GlRenderer& renderer() const { return renderer_; }
    const SceneDrawList& sceneDrawList() const { return scene_; }
    const CanvasDrawList& canvasDrawList() const { return canvas_; }

private:
    Window window_;
    GlRenderer renderer_;
    FontAtlas atlas_;
    SceneDrawList scene_;
    CanvasDrawList canvas_;
    TextureImages images_;
    SdlInput input_;
    ImGuiOverlayBackend* overlay_ = nullptr;  // owned by the overlay system
    bool plugged_ = false;
};

}  // namespace engine
