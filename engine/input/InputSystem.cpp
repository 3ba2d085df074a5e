#include "engine/input/InputSystem.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputControlPath.h"
#include "engine/log/Debug.h"

namespace engine {

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(
        EnginePhase::Update, [this] { Update(); }, kUpdateOrder);
}

InputSystem::~InputSystem() {
    engine_.RemoveHook(hook_);
    // Actions outlive the engine in some tests; they read as disabled after it.
    for (InputAction* a : actions_) {
        a->system_ = nullptr;
        a->enabled_ = false;
        a->ResetState();
        a->phase_ = InputActionPhase::Disabled;
    }
}

InputSystem* InputSystem::Instance() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<InputSystem>();
}

void InputSystem::QueueEvent(const InputEvent& event) {
    InputSystem* system = Instance();
    if (!system) {
        Debug::LogError("Input: device events need a running engine");
        return;
    }
    system->queue_.push_back(event);
}

void InputSystem::QueueKey(Key key, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.code = static_cast<int>(key);
    e.down = down;
    QueueEvent(e);
}

void InputSystem::QueueMouseButton(MouseButton button, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseButton;
    e.code = static_cast<int>(button);
    e.down = down;
    QueueEvent(e);
}

void InputSystem::QueueMousePosition(Vector2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::MousePosition;
    e.value = position;
    QueueEvent(e);
}

void InputSystem::QueueMouseScroll(Vector2 delta) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseScroll;
    e.value = delta;
    QueueEvent(e);
}

void InputSystem::QueueTouch(int touchId, TouchPhase phase, Vector2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::Touch;
    e.code = touchId;
    e.phase = phase;
    e.value = position;
    QueueEvent(e);
}

void InputSystem::QueueStick(GamepadStick stick, Vector2 value) {
    InputEvent e;
    e.kind = InputEvent::Kind::Stick;
    e.code = static_cast<int>(stick);
    e.value = value;
    QueueEvent(e);
}

void InputSystem::QueueGamepadButton(GamepadButton button, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::GamepadButton;
    e.code = static_cast<int>(button);
    e.down = down;
    QueueEvent(e);
}

void InputSystem::QueueTrigger(GamepadTrigger trigger, float value) {
    InputEvent e;
    e.kind = InputEvent::Kind::Trigger;
    e.code = static_cast<int>(trigger);
    e.value = {value, 0.0f};
    QueueEvent(e);
}

void InputSystem::QueueText(std::string_view text) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = std::string(text);
    QueueEvent(e);
}

bool InputSystem::QueueControlValue(std::string_view path, Vector2 value) {
    return QueueWrite(path, value, true);
}

bool InputSystem::QueueControlValue(std::string_view path, float value) {
    return QueueWrite(path, {value, 0.0f}, false);
}

bool InputSystem::QueueWrite(std::string_view path, Vector2 value, bool isVector) {
    std::vector<InputControlRef> controls;
    if (!InputControlPath::Resolve(path, controls) || controls.empty()) {
        Debug::LogError("Input: control path \"" + std::string(path) + "\" names no control");
        return false;
    }
    const InputControlRef& c = controls.front();
    const bool down = value.x >= 0.5f;
    InputEvent e;
    switch (c.kind) {
        case InputControlKind::Stick: {
            e.kind = InputEvent::Kind::Stick;
            e.code = c.index;
            // Writing one axis keeps the other: start from the latest value,
            // queued or applied.
            Vector2 v;
            if (InputSystem* system = Instance()) {
                v = system->devices_.stick(c.index);
                for (const auto& q : system->queue_)
                    if (q.kind == InputEvent::Kind::Stick && q.code == c.index) v = q.value;
            }
            switch (static_cast<StickPart>(c.part)) {
                case StickPart::Vector:
                    v = value;
                    break;
                case StickPart::X:
                    v.x = value.x;
                    break;
                case StickPart::Y:
                    v.y = value.x;
                    break;
                case StickPart::Up:
                    v.y = value.x;
                    break;
                case StickPart::Down:
                    v.y = -value.x;
                    break;
                case StickPart::Left:
                    v.x = -value.x;
                    break;
                case StickPart::Right:
                    v.x = value.x;
                    break;
            }
            e.value = v;
            break;
        }
        case InputControlKind::Dpad: {
            const auto part = static_cast<StickPart>(c.part);
            if (part < StickPart::Up) {
                // The whole d-pad: one button per direction.
                const std::pair<GamepadButton, bool> buttons[] = {
                    {GamepadButton::DpadUp, value.y >= 0.5f},
                    {GamepadButton::DpadDown, value.y <= -0.5f},
                    {GamepadButton::DpadLeft, value.x <= -0.5f},
                    {GamepadButton::DpadRight, value.x >= 0.5f}};
                for (const auto& [b, on] : buttons) QueueGamepadButton(b, on);
                return true;
            }
            e.kind = InputEvent::Kind::GamepadButton;
            e.code = static_cast<int>(GamepadButton::DpadUp) +
                     (c.part - static_cast<int>(StickPart::Up));
            e.down = down;
            break;
        }
        case InputControlKind::Trigger:
            e.kind = InputEvent::Kind::Trigger;
            e.code = c.index;
            e.value = {value.x, 0.0f};
            break;
        case InputControlKind::GamepadButton:
            e.kind = InputEvent::Kind::GamepadButton;
            e.code = c.index;
            e.down = down;
            break;
        case InputControlKind::Key:
            e.kind = InputEvent::Kind::Key;
            e.code = c.index;
            e.down = down;
            break;
        case InputControlKind::MouseButton:
            e.kind = InputEvent::Kind::MouseButton;
            e.code = c.index;
            e.down = down;
            break;
        case InputControlKind::MousePosition:
            e.kind = InputEvent::Kind::MousePosition;
            e.value = value;
            break;
        default:
            Debug::LogError("Input: control \"" + std::string(path) + "\" cannot be written");
            return false;
    }
    if (isVector != (InputControlPath::ValueType(c) == InputValueType::Vector2) &&
        c.kind != InputControlKind::Dpad) {
        Debug::LogError("Input: control \"" + std::string(path) + "\" takes a " +
                        (isVector ? "float" : "Vector2") + " value");
        return false;
    }
    QueueEvent(e);
    return true;
}

void InputSystem::Register(InputAction* action) {
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end())
        actions_.push_back(action);
}

void InputSystem::Unregister(InputAction* action) {
    std::erase(actions_, action);
}

void InputSystem::UpdateActions(double now, int frame) {
    // A callback may enable, disable or destroy actions: walk a copy and skip
    // those that left the list meanwhile.
    const std::vector<InputAction*> snapshot = actions_;
    for (InputAction* a : snapshot)
        if (std::find(actions_.begin(), actions_.end(), a) != actions_.end())
            a->Update(devices_, now, frame);
}

void InputSystem::Update() {
    const double now = Time::unscaledTime();
    const int frame = Time::frameCount();
    devices_.BeginFrame();
    UpdateActions(now, frame);

    std::vector<InputEvent> events;
    events.swap(deferred_);
    events.insert(events.end(), queue_.begin(), queue_.end());
    queue_.clear();
    std::set<int64_t> heldBack;
    for (const InputEvent& e : events) {
        if (heldBack.count(e.ControlKey()) || devices_.ReleasesPressOfThisFrame(e)) {
            heldBack.insert(e.ControlKey());
            deferred_.push_back(e);
            continue;
        }
        devices_.Apply(e, static_cast<float>(now));
        UpdateActions(now, frame);
    }
}

}  // namespace engine
