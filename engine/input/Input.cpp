/*
 * Answers polled input queries straight from the running InputSystem's device state and keeps no
 * state of its own. Each query first fetches that state through Devices() and returns false, zero
 * or an empty result when there is none. Mouse queries ask the real mouse first and then, through
 * MouseTouch, the primary touch if touches stand in for the mouse.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Fetched anew for each query and not kept, so the pointer cannot outlast the system it came from.
const InputDeviceState* Devices() {
    InputSystem* system = InputSystem::Instance();
    return system ? &system->devices() : nullptr;
}

// Logs on each failed lookup, so polling an unknown name every frame also logs every frame.
bool KeyByName(std::string_view name, Key& key) {
    if (TryParseKey(name, key)) return true;
    Debug::LogError("Input: unknown key \"" + std::string(name) + "\"");
    return false;
}

// The primary touch, when touches stand in for the mouse.
const InputDeviceState::TouchSlot* MouseTouch(const InputDeviceState& d) {
    InputSystem* system = InputSystem::Instance();
    if (!system || !system->simulateMouseWithTouches()) return nullptr;
    const auto& t = d.primaryTouch();
    return t.inUse ? &t : nullptr;
}

}  // namespace

bool Input::GetKey(Key key) {
    const auto* d = Devices();
    return d && d->key(key);
}
bool Input::GetKeyDown(Key key) {
    const auto* d = Devices();
    return d && d->keyDownThisFrame(key);
}
bool Input::GetKeyUp(Key key) {
    const auto* d = Devices();
    return d && d->keyUpThisFrame(key);
}
bool Input::GetKey(std::string_view name) {
    Key k;
    // k has no initial value; the && keeps it from being read when the lookup fails.
    return KeyByName(name, k) && GetKey(k);
}
bool Input::GetKeyDown(std::string_view name) {
    Key k;
    return KeyByName(name, k) && GetKeyDown(k);
}
bool Input::GetKeyUp(std::string_view name) {
    Key k;
    return KeyByName(name, k) && GetKeyUp(k);
}
bool Input::anyKey() {
    const auto* d = Devices();
    if (!d) return false;
    for (int b = 0; b < kMouseButtonCount; ++b)
        if (d->mouseButton(b)) return true;
    // A touch counts here while its slot is in use, a looser test than the pressed flag read by
    // GetMouseButton.
    return d->anyKey() || MouseTouch(*d);
}
bool Input::anyKeyDown() {
    const auto* d = Devices();
    if (!d) return false;
    for (int b = 0; b < kMouseButtonCount; ++b)
        if (d->mouseButtonDownThisFrame(b)) return true;
    const auto* t = MouseTouch(*d);
    return d->anyKeyDownThisFrame() || (t && t->beganThisFrame);
}

bool Input::GetMouseButton(int button) {
    const auto* d = Devices();
    if (!d) return false;
    if (d->mouseButton(button)) return true;
    // Touch stands in for button 0 only; other buttons come from the mouse alone.
    const auto* t = button == 0 ? MouseTouch(*d) : nullptr;
    return t && t->pressed;
}
bool Input::GetMouseButtonDown(int button) {
    const auto* d = Devices();
    if (!d) return false;
    if (d->mouseButtonDownThisFrame(button)) return true;
    const auto* t = button == 0 ? MouseTouch(*d) : nullptr;
    return t && t->beganThisFrame;
}
bool Input::GetMouseButtonUp(int button) {
    const auto* d = Devices();
    if (!d) return false;
    if (d->mouseButtonUpThisFrame(button)) return true;
    const auto* t = button == 0 ? MouseTouch(*d) : nullptr;
    return t && t->endedThisFrame;
}
Vector3 Input::mousePosition() {
    const auto* d = Devices();
    if (!d) return {};
    InputSystem* system = InputSystem::Instance();
    // system needs no null test here, since Devices() has just found the same instance.
    const Vector2 p =
        system->simulateMouseWithTouches() ? d->pointerPosition() : d->mousePosition();
    return {p.x, p.y, 0.0f};
}
Vector2 Input::mouseScrollDelta() {
    const auto* d = Devices();
    return d ? d->mouseScroll() : Vector2{};
}

int Input::touchCount() {
    const auto* d = Devices();
    return d ? d->touchCount() : 0;
}

std::vector<Touch> Input::touches() {
    std::vector<Touch> out;
    const auto* d = Devices();
    if (!d) return out;
    for (int i = 0; i < InputDeviceState::kTouchSlots; ++i) {
        const auto& s = d->touchSlot(i);
        // Free slots are skipped, so an index in the result is not a slot number: with slots 0 and
        // 2 in use, slot 2 is at index 1. Follow a finger by fingerId, as its index can shift.
        if (!s.inUse) continue;
        Touch t;
        t.fingerId = s.touchId;
        t.position = t.rawPosition = s.position;
        t.deltaPosition = s.delta;
        // The frame's time step, the same for each touch, not the time since that touch last
        // moved.
        t.deltaTime = Time::unscaledDeltaTime();
        t.phase = s.phase;
        out.push_back(t);
    }
    return out;
}

Touch Input::GetTouch(int index) {
    // Builds the whole list on each call; a loop over several touches is cheaper with one call to
    // touches().
    const auto all = touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Debug::LogError("Input: GetTouch(" + std::to_string(index) + ") is out of range; " +
                        std::to_string(all.size()) + " touches");
        return {};
    }
    return all[index];
}

bool Input::simulateMouseWithTouches() {
    InputSystem* system = InputSystem::Instance();
    return system && system->simulateMouseWithTouches();
}
void Input::SetSimulateMouseWithTouches(bool value) {
    // Without a running system the value is dropped, not kept for later.
    if (InputSystem* system = InputSystem::Instance()) system->SetSimulateMouseWithTouches(value);
}

}  // namespace engine
