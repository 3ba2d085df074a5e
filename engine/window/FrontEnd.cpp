/*
 * Connects a window to the running engine and drives it frame by frame. Open builds up in order
 * (window, renderer, input, then overlay backend and audio device), and Close takes the engine's
 * plugs out first and the window last, because the parts between need its OpenGL context.
 * PumpEvents offers each SDL event to the overlay before the game's input. RenderFrame builds the
 * draw lists, renders them and puts the overlay on top; Show then swaps the buffers.
 */
#include "engine/window/FrontEnd.h"

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/overlay/OverlaySystem.h"
#include "engine/platform/SystemInfo.h"
#include "engine/profiling/ProfilerCounters.h"
#include "engine/window/ImGuiOverlayBackend.h"
#include "engine/window/SdlAudioDevice.h"

namespace engine {

// atlas_ is declared before canvas_, so it is already constructed when passed here; keep that
// member order.
FrontEnd::FrontEnd() : canvas_(atlas_) {}

FrontEnd::~FrontEnd() {
    Close();
}

bool FrontEnd::Open(const WindowSettings& settings) {
    // Reopening starts from a closed state, so no device is plugged in twice.
    Close();
    if (!window_.Open(settings)) return false;
    if (!renderer_.Init()) {
        window_.Close();
        return false;
    }
    Debug::Log("Window: " + window_.glDescription());
    // The result is not checked: without controller support, keyboard, mouse and touch events
    // still go through Handle.
    input_.Start();
    input_.SetSurface(window_.drawableWidth(), window_.drawableHeight(), window_.pixelScaleX(),
                      window_.pixelScaleY());
    if (Engine* engine = Engine::Current()) {
        auto backend = std::make_unique<ImGuiOverlayBackend>(window_);
        if (backend->ready()) {
            // The raw pointer is taken before the move hands ownership to the overlay system. A
            // backend that is not ready is destroyed at the end of this block and overlay_ stays
            // null, which the other methods test for.
            overlay_ = backend.get();
            engine->Service<OverlaySystem>().SetBackend(std::move(backend));
        }
        engine->Service<AudioSystem>().SetDevice(std::make_unique<SdlAudioDevice>());
        plugged_ = true;
    }
    return true;
}

void FrontEnd::Close() {
    // Runs before the window closes, since the backend's destructor shuts down ImGui's OpenGL
    // part. With no engine, or one shutting down, its services are left alone. The flag makes a
    // second Close skip this step.
    if (plugged_) {
        if (Engine* engine = Engine::Current(); engine && !engine->shuttingDown()) {
            if (auto* overlay = engine->FindService<OverlaySystem>()) overlay->SetBackend(nullptr);
            if (auto* audio = engine->FindService<AudioSystem>()) audio->SetDevice(nullptr);
        }
        plugged_ = false;
    }
    overlay_ = nullptr;
    input_.Stop();
    // GL objects go while the context is still current.
    const bool wasOpen = window_.isOpen();
    if (wasOpen) {
        renderer_.Release();
        SystemInfo::ResetGraphicsDevice();
    }
    window_.Close();
    // The front end is SDL's only user: everything it started goes.
    if (wasOpen) SDL_Quit();
}

bool FrontEnd::PumpEvents() {
    // A close request only clears this flag; the loop goes on until the queue is empty, so events
    // behind it are still handled.
    bool open = window_.isOpen();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (overlay_) overlay_->ProcessEvent(e);
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                continue;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        open = false;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // The size is refreshed first because SetSurface is given the window's new
                        // values.
                        window_.RefreshSize();
                        input_.SetSurface(window_.drawableWidth(), window_.drawableHeight(),
                                          window_.pixelScaleX(), window_.pixelScaleY());
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Application::NotifyFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Application::NotifyFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Application::NotifyPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        Application::NotifyPause(false);
                        break;
                    default:
                        break;
                }
                // Continues the event loop, so window events never reach input_.
                continue;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEWHEEL:
                // A debug window under the pointer takes the mouse, but a
                // release always reaches the game so nothing stays held.
                if (overlay_ && overlay_->wantsMouse() && e.type != SDL_MOUSEBUTTONUP) continue;
                break;
            case SDL_KEYDOWN:
            case SDL_TEXTINPUT:
                // Key releases are not listed here and take the default path, so a key pressed
                // before the overlay took the keyboard is still released in the game.
                if (overlay_ && overlay_->wantsKeyboard()) continue;
                break;
            default:
                break;
        }
        input_.Handle(e);
    }
    return open;
}

void FrontEnd::RenderFrame() {
    if (!window_.isOpen()) return;
    // Both lists must be built before Render reads them, and the overlay comes after so that it
    // covers the scene and canvases.
    scene_.Build();
    canvas_.Build();
    renderer_.Render(scene_, canvas_, atlas_, images_, window_.drawableWidth(),
                     window_.drawableHeight());
    if (overlay_) overlay_->Render();
    if (ProfilerCounters* counters = ProfilerCounters::Current())
        counters->PublishRender(renderer_.stats());
}

bool FrontEnd::Capture(const std::filesystem::path& path) {
    ImageRgba image;
    if (!renderer_.ReadPixels(window_.drawableWidth(), window_.drawableHeight(), image)) {
        Debug::LogError("Screenshot: the frame could not be read back");
        return false;
    }
    return ImageFile::WritePng(path, image);
}

void FrontEnd::Show() {
    window_.SwapBuffers();
}

}  // namespace engine
