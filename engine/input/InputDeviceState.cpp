#include "engine/input/InputDeviceState.h"

#include <string>

#include "engine/log/Debug.h"

namespace engine {

namespace {
Vector2 StickPiece(Vector2 v, int part) {
    switch (static_cast<StickPart>(part)) {
        case StickPart::X:
            return {v.x, 0.0f};
        case StickPart::Y:
            return {v.y, 0.0f};
        case StickPart::Up:
            return {v.y > 0.0f ? v.y : 0.0f, 0.0f};
        case StickPart::Down:
            return {v.y < 0.0f ? -v.y : 0.0f, 0.0f};
        case StickPart::Left:
            return {v.x < 0.0f ? -v.x : 0.0f, 0.0f};
        case StickPart::Right:
            return {v.x > 0.0f ? v.x : 0.0f, 0.0f};
        default:
            return v;
    }
}
}  // namespace

void InputDeviceState::BeginFrame() {
    keysDown_.reset();
    keysUp_.reset();
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    padDown_.reset();
    mouseDelta_ = {};
    mouseScroll_ = {};
    typedText_.clear();
    for (auto& t : touches_) BeginFrame(t);
    BeginFrame(primary_);
}

void InputDeviceState::BeginFrame(TouchSlot& t) {
    if (t.inUse && !t.pressed) t.inUse = false;
    if (t.inUse) t.phase = TouchPhase::Stationary;
    t.delta = {};
    t.beganThisFrame = false;
    t.endedThisFrame = false;
}

bool InputDeviceState::ReleasesPressOfThisFrame(const InputEvent& e) const {
    switch (e.kind) {
        case InputEvent::Kind::Key: {
            Key k = static_cast<Key>(e.code);
            return !e.down && keysDown_.test(Index(k));
        }
        case InputEvent::Kind::MouseButton:
            return !e.down && ValidMouse(e.code) && mouseDown_[e.code];
        case InputEvent::Kind::GamepadButton:
            return !e.down && e.code >= 0 && e.code < kGamepadButtonCount && padDown_.test(e.code);
        case InputEvent::Kind::Touch: {
            if (e.phase != TouchPhase::Ended && e.phase != TouchPhase::Canceled) return false;
            const int slot = FindTouch(e.code);
            return slot >= 0 && touches_[slot].beganThisFrame;
        }
        default:
            return false;
    }
}

void InputDeviceState::Apply(const InputEvent& e, float time) {
    switch (e.kind) {
        case InputEvent::Kind::Key: {
            const size_t i = Index(static_cast<Key>(e.code));
            if (i == 0) {
                Debug::LogError("Input: key " + std::to_string(e.code) + " does not exist");
                return;
            }
            if (keys_.test(i) == e.down) return;
            keys_.set(i, e.down);
            (e.down ? keysDown_ : keysUp_).set(i);
            return;
        }
        case InputEvent::Kind::MouseButton:
            mouseUsed_ = true;
            if (!ValidMouse(e.code)) {
                Debug::LogError("Input: mouse button " + std::to_string(e.code) +
                                " does not exist");
                return;
            }
            if (mouse_[e.code] == e.down) return;
            mouse_[e.code] = e.down;
            (e.down ? mouseDown_ : mouseUp_)[e.code] = true;
            return;
        case InputEvent::Kind::MousePosition:
            mouseUsed_ = true;
            mouseDelta_ += e.value - mousePosition_;
            mousePosition_ = e.value;
            pointerPosition_ = e.value;
            return;
        case InputEvent::Kind::MouseScroll:
            mouseUsed_ = true;
            mouseScroll_ += e.value;
            return;
        case InputEvent::Kind::Text:
            typedText_ += e.text;
            return;
        case InputEvent::Kind::Touch:
            ApplyTouch(e, time);
            return;
        case InputEvent::Kind::Stick:
            sticks_[e.code == 1 ? 1 : 0] = e.value;
            return;
        case InputEvent::Kind::Trigger:
            triggers_[e.code == 1 ? 1 : 0] = e.value.x;
            return;
        case InputEvent::Kind::GamepadButton:
            if (e.code < 0 || e.code >= kGamepadButtonCount) {
                Debug::LogError("Input: gamepad button " + std::to_string(e.code) +
                                " does not exist");
                return;
            }
            if (pad_.test(e.code) == e.down) return;
            pad_.set(e.code, e.down);
            if (e.down) padDown_.set(e.code);
            return;
    }
}

int InputDeviceState::FindTouch(int touchId) const {
    for (int i = 0; i < kTouchSlots; ++i)
        if (touches_[i].pressed && touches_[i].touchId == touchId) return i;
    return -1;
}

void InputDeviceState::ApplyTouch(const InputEvent& e, float time) {
    int slot = FindTouch(e.code);
    if (e.phase == TouchPhase::Began && slot < 0) {
        for (int i = 0; i < kTouchSlots && slot < 0; ++i)
            if (!touches_[i].inUse) slot = i;
        if (slot < 0) {
            Debug::LogError("Input: more than " + std::to_string(kTouchSlots) +
                            " touches at once; touch " + std::to_string(e.code) + " ignored");
            return;
        }
        bool anyDown = false;
        for (const auto& t : touches_) anyDown = anyDown || t.pressed;
        TouchSlot& t = touches_[slot];
        t = TouchSlot{};
        t.inUse = t.pressed = true;
        t.touchId = e.code;
        t.phase = TouchPhase::Began;
        t.position = t.startPosition = e.value;
        t.startTime = time;
        t.beganThisFrame = true;
        if (!anyDown) {
            primary_ = t;
            primaryLive_ = true;
            pointerPosition_ = e.value;
        }
        return;
    }
    if (slot < 0) {
        Debug::LogError("Input: touch " + std::to_string(e.code) + " is not down");
        return;
    }
    TouchSlot& t = touches_[slot];
    t.delta += e.value - t.position;
    t.position = e.value;
    switch (e.phase) {
        case TouchPhase::Began:  // a second "began" for a finger already down: a move
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (t.phase != TouchPhase::Began && t.delta != Vector2::zero())
                t.phase = TouchPhase::Moved;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            t.pressed = false;
            t.phase = e.phase;
            t.endedThisFrame = true;
            break;
    }
    if (primaryLive_ && primary_.touchId == e.code) {
        primary_ = t;
        primaryLive_ = t.pressed;
        pointerPosition_ = e.value;
    }
}

const InputDeviceState::TouchSlot& InputDeviceState::touchSlot(int slot) const {
    static const TouchSlot kNone{};
    return slot >= 0 && slot < kTouchSlots ? touches_[slot] : kNone;
}

int InputDeviceState::touchCount() const {
    int n = 0;
    for (const auto& t : touches_) n += t.inUse ? 1 : 0;
    return n;
}

const InputDeviceState::TouchSlot* InputDeviceState::SlotFor(int index) const {
    if (index < 0) return &primary_;
    return index < kTouchSlots ? &touches_[index] : nullptr;
}

Vector2 InputDeviceState::Dpad() const {
    Vector2 v;
    if (gamepadButton(GamepadButton::DpadRight)) v.x += 1.0f;
    if (gamepadButton(GamepadButton::DpadLeft)) v.x -= 1.0f;
    if (gamepadButton(GamepadButton::DpadUp)) v.y += 1.0f;
    if (gamepadButton(GamepadButton::DpadDown)) v.y -= 1.0f;
    return v;
}

InputValue InputDeviceState::Read(const InputControlRef& c) const {
    auto button = [](bool on) { return InputValue::FromButton(on ? 1.0f : 0.0f); };
    switch (c.kind) {
        case InputControlKind::Key:
            return button(key(static_cast<Key>(c.index)));
        case InputControlKind::EitherKey:
            return button(key(static_cast<Key>(c.index)) || key(static_cast<Key>(c.part)));
        case InputControlKind::AnyKey:
            return button(anyKey());
        case InputControlKind::MousePosition:
            return InputValue::FromVector(mousePosition_);
        case InputControlKind::MouseDelta:
            return InputValue::FromVector(mouseDelta_);
        case InputControlKind::MouseScroll:
            return InputValue::FromVector(mouseScroll_);
        case InputControlKind::MouseButton:
            return button(mouseButton(c.index));
        case InputControlKind::TouchPosition:
        case InputControlKind::TouchDelta:
        case InputControlKind::TouchStartPosition:
        case InputControlKind::TouchPress:
        case InputControlKind::Touch: {
            const TouchSlot* t = SlotFor(c.index);
            const TouchSlot none{};
            if (!t) t = &none;
            if (c.kind == InputControlKind::TouchPress) return button(t->pressed);
            if (c.kind == InputControlKind::Touch)
                return InputValue::FromTouch(t->position, t->pressed);
            if (c.kind == InputControlKind::TouchDelta) return InputValue::FromVector(t->delta);
            if (c.kind == InputControlKind::TouchStartPosition)
                return InputValue::FromVector(t->startPosition);
            return InputValue::FromVector(t->position);
        }
        case InputControlKind::Stick: {
            const Vector2 v = StickPiece(stick(c.index), c.part);
            return c.part == 0 ? InputValue::FromVector(v) : InputValue::FromAxis(v.x);
        }
        case InputControlKind::Dpad: {
            const Vector2 v = StickPiece(Dpad(), c.part);
            if (c.part == 0) return InputValue::FromVector(v);
            return c.part <= static_cast<int>(StickPart::Y) ? InputValue::FromAxis(v.x)
                                                            : InputValue::FromButton(v.x);
        }
        case InputControlKind::Trigger:
            return InputValue::FromAxis(trigger(c.index));
        case InputControlKind::GamepadButton:
            return button(c.index >= 0 && c.index < kGamepadButtonCount &&
                          gamepadButton(static_cast<GamepadButton>(c.index)));
    }
    return {};
}

}  // namespace engine
