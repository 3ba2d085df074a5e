#pragma once
// The state of the scripted devices (keyboard, mouse, touchscreen, gamepad)
// and what changed this frame. The input system applies queued events to it
// at the start of each frame; actions read controls from it and the per-frame
// Input API reads its frame flags.
//
// Touches live in slots: a new finger takes the first free slot ("touch0",
// "touch1"...). The primary touch is the first finger of a gesture: it stays
// primary until it lifts, and the next primary is the first finger to go down
// once all are up.

#include <array>
#include <bitset>
#include <string>

#include "engine/input/DeviceControls.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputValue.h"
#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputDeviceState {
public:
    static constexpr int kTouchSlots = 10;

    struct TouchSlot {
        bool inUse = false;    // down, or lifted this frame
        bool pressed = false;  // the finger is down
        int touchId = 0;
        TouchPhase phase = TouchPhase::Ended;
        Vector2 position;
        Vector2 startPosition;
        Vector2 delta;  // movement this frame
        float startTime = 0.0f;
        bool beganThisFrame = false;
        bool endedThisFrame = false;
    };

    /// Starts a frame: clears the frame flags and deltas, frees the slots of
    /// touches that lifted last frame and marks the rest stationary.
    void BeginFrame();

    /// Applies one event at time `time` (unscaled seconds). Touches that move
    /// or lift without having gone down are refused with an error.
    void Apply(const InputEvent& e, float time);

    /// True when `e` releases a control that went down this frame: the input
    /// system holds such releases back a frame so that every press is seen.
    bool ReleasesPressOfThisFrame(const InputEvent& e) const;

    /// The current value of a control.
    InputValue Read(const InputControlRef& control) const;

    // ---- keyboard ------------------------------------------------------------
    bool key(Key k) const { return keys_.test(Index(k)); }
    bool keyDownThisFrame(Key k) const { return keysDown_.test(Index(k)); }
    bool keyUpThisFrame(Key k) const { return keysUp_.test(Index(k)); }
    bool anyKey() const { return keys_.any(); }
    bool anyKeyDownThisFrame() const { return keysDown_.any(); }

    // ---- mouse ---------------------------------------------------------------
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScroll() const { return mouseScroll_; }
    bool mouseButton(int b) const { return ValidMouse(b) && mouse_[b]; }
    bool mouseButtonDownThisFrame(int b) const { return ValidMouse(b) && mouseDown_[b]; }
    bool mouseButtonUpThisFrame(int b) const { return ValidMouse(b) && mouseUp_[b]; }
    /// The mouse or the primary touch, whichever moved last (the per-frame
    /// mouse position follows touches as well).
    Vector2 pointerPosition() const { return pointerPosition_; }
    /// Whether any mouse event ever arrived (a touch-only device has none).
    bool mouseUsed() const { return mouseUsed_; }

    // ---- text ----------------------------------------------------------------
    /// Characters typed this frame (UTF-8), for text fields.
    const std::string& typedText() const { return typedText_; }

    // ---- touchscreen ---------------------------------------------------------
    const TouchSlot& touchSlot(int slot) const;
    /// The primary touch: the first finger of the current (or last) gesture.
    /// It keeps its last state after it lifts, until a new gesture starts.
    const TouchSlot& primaryTouch() const { return primary_; }
    /// Touches in use (down, or lifted this frame).
    int touchCount() const;

    // ---- gamepad -------------------------------------------------------------
    Vector2 stick(int index) const { return index == 1 ? sticks_[1] : sticks_[0]; }
    float trigger(int index) const { return index == 1 ? triggers_[1] : triggers_[0]; }
    bool gamepadButton(GamepadButton b) const { return pad_.test(static_cast<size_t>(b)); }

private:
    static size_t Index(Key k) {
        const int i = static_cast<int>(k);
        return i > 0 && i < kKeyCount ? static_cast<size_t>(i) : 0;
    }
    static bool ValidMouse(int b) { return b >= 0 && b < kMouseButtonCount; }
    int FindTouch(int touchId) const;
    void ApplyTouch(const InputEvent& e, float time);
    const TouchSlot* SlotFor(int index) const;
    static void BeginFrame(TouchSlot& t);
    Vector2 Dpad() const;

    std::bitset<kKeyCount> keys_, keysDown_, keysUp_;
    std::array<bool, kMouseButtonCount> mouse_{}, mouseDown_{}, mouseUp_{};
    Vector2 mousePosition_, mouseDelta_, mouseScroll_, pointerPosition_;
    bool mouseUsed_ = false;
    std::string typedText_;
    std::array<TouchSlot, kTouchSlots> touches_{};
    TouchSlot primary_;
    bool primaryLive_ = false;  // the primary finger is still down
    std::array<Vector2, 2> sticks_{};
    std::array<float, 2> triggers_{};
    std::bitset<kGamepadButtonCount> pad_, padDown_;
};

}  // namespace engine
