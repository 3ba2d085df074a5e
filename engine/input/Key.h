#pragma once
// Keyboard keys, shared by the action system's `<Keyboard>/...` controls, the
// scripted keyboard (`InputSystem::QueueKey`) and the per-frame `Input::GetKey`.
// Key names are the control names used in binding paths ("w", "upArrow",
// "space", "1", "leftShift").

#include <cstdint>
#include <string_view>

#include "engine/reflect/EnumNames.h"

namespace engine {

enum class Key : uint16_t {
    None = 0,
    Space,
    Enter,
    Tab,
    Backquote,
    Quote,
    Semicolon,
    Comma,
    Period,
    Slash,
    Backslash,
    LeftBracket,
    RightBracket,
    Minus,
    Equals,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    LeftShift,
    RightShift,
    LeftAlt,
    RightAlt,
    LeftCtrl,
    RightCtrl,
    LeftMeta,
    RightMeta,
    Escape,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Backspace,
    PageDown,
    PageUp,
    Home,
    End,
    Insert,
    Delete,
    CapsLock,
    NumpadEnter,
    Numpad0,
    Numpad1,
    Numpad2,
    Numpad3,
    Numpad4,
    Numpad5,
    Numpad6,
    Numpad7,
    Numpad8,
    Numpad9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count);

/// Parses a key control name or member name, case-insensitive ("w", "W",
/// "upArrow", "space", "1", "Digit1") and a few aliases ("return", "esc",
/// "leftControl", "alpha1", "up"). "shift", "ctrl" and "alt" are not keys but
/// either-side controls of the keyboard (see InputControlPath). False when
/// unknown.
bool TryParseKey(std::string_view name, Key& out);

/// The control name used in paths: "w", "upArrow", "1", "leftShift".
std::string_view KeyControlName(Key key);

}  // namespace engine
