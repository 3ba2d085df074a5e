/*
 * Translates SDL events into InputSystem queue calls, one event per Handle call. Positions are
 * converted from SDL's top-left origin to drawable pixels with y growing upwards, using the size
 * and scale last given to SetSurface, so that must be called before pointer events and after each
 * resize. Start enables controllers, which are then opened and closed as their device events
 * arrive, and Stop closes whatever is left. Without a touch device the left mouse button acts as a
 * finger.
 */
#include "engine/window/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// SDL axes run from -32768 to 32767, so full negative travel divides to slightly below -1; Handle
// clamps it.
constexpr float kAxisMax = 32767.0f;

// Face buttons map by position: SDL's A is the bottom one, hence South. Buttons without a
// counterpart give nullopt and are dropped by Handle.
std::optional<GamepadButton> PadButton(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStickPress;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return std::nullopt;
    }
}

// X1 and X2 are the side buttons. Further buttons give nullopt, so no event is queued for them.
std::optional<MouseButton> Mouse(int b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        case SDL_BUTTON_X1: return MouseButton::Back;
        case SDL_BUTTON_X2: return MouseButton::Forward;
        default: return std::nullopt;
    }
}

}  // namespace

SdlInput::~SdlInput() {
    Stop();
}

bool SdlInput::Start() {
    // A second Start must not raise SDL's subsystem count again, since Stop lowers it just once.
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(std::string("Input: game controllers are unavailable: ") +
                          SDL_GetError());
        return false;
    }
    started_ = true;
    // Controllers plugged in before start arrive as added events as well.
    touchDevice_ = SDL_GetNumTouchDevices() > 0;
    return true;
}

void SdlInput::Stop() {
    // Controllers are closed while their subsystem is still running. Calling Stop again is
    // harmless: the map is empty and started_ is false.
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
    controllers_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

// The scales turn window units into drawable pixels, which differ on high-density displays; the
// height is needed to flip y.
void SdlInput::SetSurface(int drawableWidth, int drawableHeight, float scaleX, float scaleY) {
    drawableWidth_ = drawableWidth;
    drawableHeight_ = drawableHeight;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

// Maps the physical key and not the letter printed on it, so the result is the same on any
// keyboard layout. The range cases need the Key values to be consecutive and in SDL's order:
// SDL_SCANCODE_D is 3 past A, which gives Key::A + 3. Inserting a value inside one of those Key
// runs would shift the keys after it. Keys not covered give Key::None.
Key SdlInput::KeyFromScancode(int sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0)  // 1..9 then 0, as Digit1..Digit0
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Numpad1) + (sc - SDL_SCANCODE_KP_1));
    switch (sc) {
        case SDL_SCANCODE_KP_0: return Key::Numpad0;
        case SDL_SCANCODE_KP_ENTER: return Key::NumpadEnter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        case SDL_SCANCODE_APOSTROPHE: return Key::Quote;
        case SDL_SCANCODE_SEMICOLON: return Key::Semicolon;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_PERIOD: return Key::Period;
        case SDL_SCANCODE_SLASH: return Key::Slash;
        case SDL_SCANCODE_BACKSLASH: return Key::Backslash;
        case SDL_SCANCODE_LEFTBRACKET: return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return Key::RightBracket;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS: return Key::Equals;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LGUI: return Key::LeftMeta;
        case SDL_SCANCODE_RGUI: return Key::RightMeta;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_INSERT: return Key::Insert;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_CAPSLOCK: return Key::CapsLock;
        default: return Key::None;
    }
}

void SdlInput::QueuePointer(float x, float y) {
    // With a drawable height of 1440 and a scale of 2, window point (50, 100) becomes (100, 1440 -
    // 200) = (100, 1240).
    InputSystem::QueueMousePosition({x * scaleX_, static_cast<float>(drawableHeight_) - y * scaleY_});
}

// Queues a release for every button and a neutral value for both sticks and triggers, held or not,
// so nothing stays pressed once a controller is gone. axes_ is cleared too, or the next stick
// event would be paired with an old value of its other axis.
void SdlInput::ReleaseGamepad() {
    axes_.fill(0.0f);
    for (int b = 0; b < kGamepadButtonCount; ++b)
        InputSystem::QueueGamepadButton(static_cast<GamepadButton>(b), false);
    InputSystem::QueueStick(GamepadStick::Left, {});
    InputSystem::QueueStick(GamepadStick::Right, {});
    InputSystem::QueueTrigger(GamepadTrigger::Left, 0.0f);
    InputSystem::QueueTrigger(GamepadTrigger::Right, 0.0f);
}

// Returns true for each event type it knows, even when nothing is queued for it, and false for the
// rest.
bool SdlInput::Handle(const SDL_Event& e) {
    const float height = static_cast<float>(drawableHeight_);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives one press; repeated characters still
            // arrive as text input.
            if (e.key.repeat) return true;
            const Key key = KeyFromScancode(e.key.keysym.scancode);
            if (key != Key::None) InputSystem::QueueKey(key, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            InputSystem::QueueText(e.text.text);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // the touch itself arrives too
            QueuePointer(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // While the left button stands in for a finger, pointer motion is also sent as that
            // touch moving, at the same converted point.
            if (mouseTouchDown_)
                InputSystem::QueueTouch(kMouseTouchId, TouchPhase::Moved,
                                        {e.motion.x * scaleX_, height - e.motion.y * scaleY_});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            QueuePointer(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // Without a touch device the left button is queued as touch kMouseTouchId and not as a
            // mouse button; with one it falls through to QueueMouseButton.
            if (e.button.button == SDL_BUTTON_LEFT && !touchDevice_) {
                // Keeps Began and Ended in pairs. If the overlay took the press, FrontEnd still
                // passes the release on; mouseTouchDown_ is false then, so no stray Ended is
                // queued.
                if (down == mouseTouchDown_) return true;
                mouseTouchDown_ = down;
                InputSystem::QueueTouch(kMouseTouchId, down ? TouchPhase::Began : TouchPhase::Ended,
                                        {e.button.x * scaleX_, height - e.button.y * scaleY_});
                return true;
            }
            if (auto b = Mouse(e.button.button)) InputSystem::QueueMouseButton(*b, down);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // With flipped (natural) scrolling SDL negates the values, so they are turned back: a
            // y of -1 becomes 1.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InputSystem::QueueMouseScroll({e.wheel.x * flip, e.wheel.y * flip});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The first finger event proves there is a touch screen even if Start found none; from
            // then on the left button counts as a mouse button.
            touchDevice_ = true;
            const long long finger = static_cast<long long>(e.tfinger.fingerId);
            // Finger coordinates are 0..1 of the window.
            const Vector2 p{e.tfinger.x * static_cast<float>(drawableWidth_),
                            static_cast<float>(drawableHeight_) * (1.0f - e.tfinger.y)};
            if (e.type == SDL_FINGERDOWN) {
                // SDL's finger ids can be any 64-bit value, so each finger gets a small number for
                // as long as it is down. It is not reused while others remain: with 0 and 1 down,
                // lifting 0 and touching again gives 2.
                const int id = nextFinger_++;
                fingers_[finger] = id;
                InputSystem::QueueTouch(id, TouchPhase::Began, p);
                return true;
            }
            auto it = fingers_.find(finger);
            // A move or lift whose start was never recorded has no touch to continue and is
            // ignored.
            if (it == fingers_.end()) return true;
            if (e.type == SDL_FINGERMOTION) {
                InputSystem::QueueTouch(it->second, TouchPhase::Moved, p);
            } else {
                InputSystem::QueueTouch(it->second, TouchPhase::Ended, p);
                fingers_.erase(it);
                // Once the last finger lifts, numbering starts again at 0.
                if (fingers_.empty()) nextFinger_ = 0;
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // In an added event `which` is a device index, but in a removed event it is an
            // instance id. The map is therefore keyed by the instance id read from the opened
            // controller.
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                Debug::LogWarning(std::string("Input: a controller could not be opened: ") +
                                  SDL_GetError());
                return true;
            }
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (controllers_.count(id)) {
                // SDL counts opens of the same controller, so this gives back only the extra one
                // and the stored handle stays valid.
                SDL_GameControllerClose(pad);
                return true;
            }
            controllers_[id] = pad;
            // SDL may return null for the name, which must not go into a std::string.
            const char* name = SDL_GameControllerName(pad);
            Debug::Log(std::string("Input: controller connected: ") + (name ? name : "unnamed"));
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = controllers_.find(e.cdevice.which);
            if (it == controllers_.end()) return true;
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
            Debug::Log("Input: controller disconnected");
            // SDL sends no further events for buttons still held at unplugging, so their release
            // is queued here.
            ReleaseGamepad();
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b = PadButton(e.cbutton.button))
                InputSystem::QueueGamepadButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            // 16384 gives about 0.5, and -32768 gives about -1.00003, clamped to -1.
            const float value = std::clamp(e.caxis.value / kAxisMax, -1.0f, 1.0f);
            // Each event carries a single axis but a stick is queued as a pair, so the last value
            // of every axis is kept. Left x at 0.5 followed by left y at -1 queues (0.5, 0) if y
            // was at rest, then (0.5, 1). The test keeps an unknown axis number from indexing past
            // SDL's known axes.
            if (e.caxis.axis < SDL_CONTROLLER_AXIS_MAX) axes_[e.caxis.axis] = value;
            switch (e.caxis.axis) {
                // Controller y grows downwards; the stick's y grows upwards.
                case SDL_CONTROLLER_AXIS_LEFTX:
                case SDL_CONTROLLER_AXIS_LEFTY:
                    InputSystem::QueueStick(GamepadStick::Left,
                                            {axes_[SDL_CONTROLLER_AXIS_LEFTX],
                                             -axes_[SDL_CONTROLLER_AXIS_LEFTY]});
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    InputSystem::QueueStick(GamepadStick::Right,
                                            {axes_[SDL_CONTROLLER_AXIS_RIGHTX],
                                             -axes_[SDL_CONTROLLER_AXIS_RIGHTY]});
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    // Triggers rest at 0 and only go up, so a negative reading counts as not
                    // pressed.
                    InputSystem::QueueTrigger(GamepadTrigger::Left, std::max(0.0f, value));
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    InputSystem::QueueTrigger(GamepadTrigger::Right, std::max(0.0f, value));
                    break;
                default:
                    break;
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
