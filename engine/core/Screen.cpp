/*
 * Keeps the display's size, density and full-screen flag in a service of the current engine.
 * Getters and setters both go through State(): without a usable engine, the getters answer with
 * the defaults and the setters drop the value.
 */
#include "engine/core/Screen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

struct ScreenState {
    explicit ScreenState(Engine&) {}
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    bool fullScreen = true;
};

// Null when no engine is current or it is shutting down, so callers must test the result before
// using it.
ScreenState* State() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<ScreenState>();
}

}  // namespace

int Screen::width() {
    ScreenState* s = State();
    return s ? s->width : kDefaultWidth;
}

int Screen::height() {
    ScreenState* s = State();
    return s ? s->height : kDefaultHeight;
}

float Screen::dpi() {
    ScreenState* s = State();
    return s ? s->dpi : kDefaultDpi;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen size must be positive, got " + std::to_string(width) + " x " +
                        std::to_string(height));
        return;
    }
    if (ScreenState* s = State()) {
        s->width = width;
        s->height = height;
    }
}

void Screen::SetDpi(float dpi) {
    // The negated test also refuses NaN, which a plain dpi <= 0 would let through.
    if (!(dpi > 0.0f)) {
        Debug::LogError("Screen dpi must be positive, got " + std::to_string(dpi));
        return;
    }
    if (ScreenState* s = State()) s->dpi = dpi;
}

bool Screen::fullScreen() {
    ScreenState* s = State();
    return s ? s->fullScreen : true;
}

void Screen::SetFullScreen(bool value) {
    if (ScreenState* s = State()) s->fullScreen = value;
}

}  // namespace engine
