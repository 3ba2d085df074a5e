/*
 * Open builds the window in stages: the video subsystem, the GL attributes, the window, then the
 * context. A failure at any stage undoes the earlier ones, so a non-null window_ also means that
 * one reference to the video subsystem is held. Close relies on that pairing, and the destructor
 * and a repeated Open both go through Close. RefreshSize copies the resulting sizes, fullscreen
 * state and DPI into the global Screen.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/core/Screen.h"
#include "engine/log/Debug.h"

namespace engine {

Window::~Window() {
    Close();
}

bool Window::DisplayAvailable() {
    // A variable that is set but empty counts as absent. Only the environment is read, so true
    // does not promise that Open will succeed.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

bool Window::Open(const WindowSettings& s) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("Window: no display could be opened: ") + SDL_GetError());
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               s.width, s.height, flags);
    if (!window_) {
        Debug::LogError(std::string("Window: the window could not be made: ") + SDL_GetError());
        // Close would skip this, since it quits the subsystem only when window_ is set.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Debug::LogError(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Adaptive vsync where the driver has it, else plain vsync.
    if (s.vsync) {
        // A non-zero result means the driver refused the adaptive interval -1.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    // glGetString needs the context made current above; a null result becomes "?".
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    glDescription_ = std::string("OpenGL ") + (version ? version : "?") + ", " +
                     (renderer ? renderer : "?");
    RefreshSize();
    return true;
}

void Window::Close() {
    // The context goes before the window it was created for.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::RefreshSize() {
    if (!window_) return;
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    drawableWidth_ = dw;
    drawableHeight_ = dh;
    // A window 1280 wide with a 2560 pixel drawable gives 2.0; a zero width keeps 1 and avoids the
    // division.
    scaleX_ = w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
    scaleY_ = h > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
    // An empty drawable never reaches Screen, which then keeps its last usable size.
    if (dw > 0 && dh > 0 && (Screen::width() != dw || Screen::height() != dh))
        Screen::SetSize(dw, dh);
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also holds for the mode Open
    // requests.
    Screen::SetFullScreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0);
    float ddpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 &&
        ddpi > 0.0f)
        Screen::SetDpi(ddpi);
}

void Window::SwapBuffers() {
    if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
