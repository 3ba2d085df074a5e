#pragma once
// Feeds the window's real devices into the input system, as the same events
// the scripted devices queue: keyboard keys and typed text, the mouse
// (position in pixels with the origin bottom left, buttons, wheel), touches,
// and game controllers with hot-plug (every connected controller drives the
// one gamepad; one that is unplugged releases what it held).
//
// Without a touch device the mouse's left button is the primary touch: it
// goes down, moves and lifts as finger kMouseTouchId (the per-frame mouse API
// still reports it, through simulateMouseWithTouches), so touch controls and
// the UI work with a mouse and a click reaches the UI once.

#include <array>
#include <map>
#include <vector>

#include "engine/input/DeviceControls.h"
#include "engine/input/Key.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

class SdlInput {
public:
    static constexpr int kMouseTouchId = 1000;

    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Starts the controller subsystem and opens the controllers already
    /// plugged in; false (logged) when controllers are unavailable (keyboard,
    /// mouse and touch still work).
    bool Start();
    void Stop();

    /// The drawable size and the window-to-pixel scale, for converting SDL's
    /// top-left window coordinates.
    void SetSurface(int drawableWidth, int drawableHeight, float scaleX, float scaleY);
    /// Whether touches come from a touch device (else the mouse stands in).
    void SetTouchDevicePresent(bool present) { touchDevice_ = present; }

    /// Translates one event; false when it is not an input event.
    bool Handle(const SDL_Event& event);

    static Key KeyFromScancode(int scancode);
    int connectedControllers() const { return static_cast<int>(controllers_.size()); }

private:
    void QueuePointer(float x, float y);
    void ReleaseGamepad();

    std::map<int, SDL_GameController*> controllers_;  // by joystick instance id
    std::map<long long, int> fingers_;                // SDL finger id -> touch id
    int nextFinger_ = 0;
    std::array<float, 6> axes_{};  // SDL controller axes, -1..1
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    bool touchDevice_ = false;
    bool mouseTouchDown_ = false;
    bool started_ = false;
};

}  // namespace engine
