#pragma once
// The input system: a per-engine service that owns the device state, takes
// device events from a backend (the scripted device API below in headless
// runs and tests, the window's event pump later) and, at the start of each
// frame's update (order -1000), applies them and updates every enabled
// action. The per-frame Input API and the UI event system read the same
// state.
//
// Scripted events are processed at the next frame, in queue order. A release
// queued in the same frame as its press (and any later event for that
// control) is held back one frame, so every press is seen for at least one
// frame by actions, Input::GetKeyDown and touch phases alike.

#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/DeviceControls.h"
#include "engine/input/InputDeviceState.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputAction;

class InputSystem {
public:
    /// Hook order in EnginePhase::Update: before the UI (-900) and game code.
    static constexpr int kUpdateOrder = -1000;

    explicit InputSystem(Engine& engine);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The running engine's input system (made on first use); null without
    /// an engine.
    static InputSystem* Instance();

    // ---- scripted devices (processed at the next frame) ----------------------
    static void QueueKey(Key key, bool down);
    static void QueueMouseButton(MouseButton button, bool down);
    /// Screen pixels, origin bottom left.
    static void QueueMousePosition(Vector2 position);
    static void QueueMouseScroll(Vector2 delta);
    /// `touchId` is the finger id; Began puts a finger down, Moved moves it,
    /// Ended or Canceled lifts it.
    static void QueueTouch(int touchId, TouchPhase phase, Vector2 position);
    static void QueueStick(GamepadStick stick, Vector2 value);
    static void QueueStick(Vector2 value) { QueueStick(GamepadStick::Left, value); }
    static void QueueGamepadButton(GamepadButton button, bool down);
    static void QueueTrigger(GamepadTrigger trigger, float value);
    /// Characters typed (UTF-8); the selected text field takes them.
    static void QueueText(std::string_view text);
    /// Writes the control a path names (on-screen controls use this):
    /// sticks, d-pad, triggers, buttons, keys and the mouse position take
    /// values; touches cannot be written this way. False, with an error, for
    /// other paths.
    static bool QueueControlValue(std::string_view path, Vector2 value);
    static bool QueueControlValue(std::string_view path, float value);
    static void QueueEvent(const InputEvent& event);

    // ---- state -----------------------------------------------------------------
    const InputDeviceState& devices() const { return devices_; }
    /// Whether the per-frame mouse API also reports the primary touch (on by
    /// default, as on touch devices).
    bool simulateMouseWithTouches() const { return simulateMouseWithTouches_; }
    void SetSimulateMouseWithTouches(bool value) { simulateMouseWithTouches_ = value; }
    /// Events waiting for the next frame.
    size_t queuedEventCount() const { return queue_.size() + deferred_.size(); }

    /// Processes the queue now; the engine calls it once per frame.
    void Update();

private:
    friend class InputAction;
    void Register(InputAction* action);
    void Unregister(InputAction* action);
    void UpdateActions(double now, int frame);
    static bool QueueWrite(std::string_view path, Vector2 value, bool isVector);

    Engine& engine_;
    PhaseHookHandle hook_;
    InputDeviceState devices_;
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> deferred_;
    std::vector<InputAction*> actions_;  // enabled, in enabling order
    bool simulateMouseWithTouches_ = true;
};

}  // namespace engine
