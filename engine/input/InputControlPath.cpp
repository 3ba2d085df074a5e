/*
 * Turns control paths such as "<Gamepad>/leftStick/up" into InputControlRef values and back.
 * Resolve lowercases and splits the path, picks a helper by the device in angle brackets, and the
 * helper appends one or two refs. What index and part mean depends on the kind: a key, a button, a
 * touch slot or a left/right side. ValueType and ToString read the fields by the same conventions,
 * so a change to what a helper stores must be matched in both. A touch slot of -1 stands for the
 * primary touch throughout.
 */
#include "engine/input/InputControlPath.h"

#include <cctype>
#include <charconv>
#include <tuple>

#include "engine/input/DeviceControls.h"
#include "engine/input/Key.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, hence the cast to unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Lowercases every piece, so the names compared in the helpers below must be written in lower
// case. Empty pieces vanish: "<Mouse>//position/" gives "<mouse>" and "position".
std::vector<std::string> SplitLower(std::string_view s) {
    std::vector<std::string> parts;
    size_t start = 0;
    // start may equal the size, after a trailing slash or for an empty path; that last round adds
    // nothing and ends the loop.
    while (start <= s.size()) {
        size_t end = s.find('/', start);
        if (end == std::string_view::npos) end = s.size();
        if (end > start) parts.push_back(Lower(s.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

// There is no name for the whole stick: callers start from StickPart::Vector and call this only
// when the path has a third piece. `out` is left alone on failure.
bool ParseStickPart(std::string_view name, StickPart& out) {
    static constexpr std::pair<std::string_view, StickPart> kParts[] = {
        {"x", StickPart::X},       {"y", StickPart::Y},       {"up", StickPart::Up},
        {"down", StickPart::Down}, {"left", StickPart::Left}, {"right", StickPart::Right}};
    for (const auto& [n, p] : kParts) {
        if (n == name) {
            out = p;
            return true;
        }
    }
    return false;
}

// "touch3" -> 3; false for anything else.
bool ParseTouchSlot(std::string_view name, int& slot) {
    // Size 5 is the bare word "touch", which has no number to parse.
    if (!name.starts_with("touch") || name.size() == 5) return false;
    const char* first = name.data() + 5;
    const char* last = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(first, last, slot);
    // The whole rest must be digits of a slot from 0 to 9: "touch3x" stops early and "touch10" is
    // too large. from_chars accepts a minus sign, so the lower bound keeps "touch-1" from passing
    // as the primary touch.
    return ec == std::errc() && ptr == last && slot >= 0 && slot < 10;
}

// The controls of one touch ("position", "press"...) or the touch itself.
bool ResolveTouchChild(int slot, const std::string* child, std::vector<InputControlRef>& out) {
    InputControlKind kind;
    if (!child)
        kind = InputControlKind::Touch;
    else if (*child == "position")
        kind = InputControlKind::TouchPosition;
    else if (*child == "delta")
        kind = InputControlKind::TouchDelta;
    else if (*child == "startposition")
        kind = InputControlKind::TouchStartPosition;
    else if (*child == "press")
        kind = InputControlKind::TouchPress;
    else
        return false;
    // `kind` is set on every path that gets here, as an unknown child has already returned.
    out.push_back({kind, slot, 0});
    return true;
}

bool ResolveKeyboard(const std::vector<std::string>& p, std::vector<InputControlRef>& out) {
    if (p.size() != 2) return false;
    const std::string& c = p[1];
    // The names for any key and for either-side modifiers are tried before TryParseKey. "shift"
    // yields a single EitherKey ref holding both keys, the left in index and the right in part,
    // while "leftShift" reaches TryParseKey as "leftshift".
    if (c == "anykey") {
        out.push_back({InputControlKind::AnyKey, 0, 0});
        return true;
    }
    static constexpr std::tuple<std::string_view, Key, Key> kEither[] = {
        {"shift", Key::LeftShift, Key::RightShift},
        {"ctrl", Key::LeftCtrl, Key::RightCtrl},
        {"alt", Key::LeftAlt, Key::RightAlt}};
    for (const auto& [name, l, r] : kEither) {
        if (c == name) {
            out.push_back({InputControlKind::EitherKey, static_cast<int>(l), static_cast<int>(r)});
            return true;
        }
    }
    Key key;
    if (!TryParseKey(c, key)) return false;
    out.push_back({InputControlKind::Key, static_cast<int>(key), 0});
    return true;
}

bool ResolveMouse(const std::vector<std::string>& p, std::vector<InputControlRef>& out) {
    if (p.size() != 2) return false;
    const std::string& c = p[1];
    // "press" is a second name for the left button; ToString writes both as "leftButton".
    if (c == "position")
        out.push_back({InputControlKind::MousePosition, 0, 0});
    else if (c == "delta")
        out.push_back({InputControlKind::MouseDelta, 0, 0});
    else if (c == "scroll")
        out.push_back({InputControlKind::MouseScroll, 0, 0});
    else if (c == "leftbutton" || c == "press")
        out.push_back({InputControlKind::MouseButton, static_cast<int>(MouseButton::Left), 0});
    else if (c == "rightbutton")
        out.push_back({InputControlKind::MouseButton, static_cast<int>(MouseButton::Right), 0});
    else if (c == "middlebutton")
        out.push_back({InputControlKind::MouseButton, static_cast<int>(MouseButton::Middle), 0});
    else if (c == "forwardbutton")
        out.push_back({InputControlKind::MouseButton, static_cast<int>(MouseButton::Forward), 0});
    else if (c == "backbutton")
        out.push_back({InputControlKind::MouseButton, static_cast<int>(MouseButton::Back), 0});
    else
        return false;
    return true;
}

bool ResolveTouchscreen(const std::vector<std::string>& p, std::vector<InputControlRef>& out) {
    if (p.size() < 2 || p.size() > 3) return false;
    // With three pieces the last names a control of the touch; with two, null asks for the touch
    // itself. "<Touchscreen>/touch3/press" gives TouchPress with index 3, "<Touchscreen>/touch3"
    // gives Touch with index 3.
    const std::string* child = p.size() == 3 ? &p[2] : nullptr;
    int slot;
    if (p[1] == "primarytouch") return ResolveTouchChild(-1, child, out);
    if (ParseTouchSlot(p[1], slot)) return ResolveTouchChild(slot, child, out);
    // The screen's own position/press/delta are those of the primary touch.
    if (p.size() == 2) return ResolveTouchChild(-1, &p[1], out);
    return false;
}

// The one device here that yields two refs, one for the mouse and one for the primary touch, so a
// caller has to handle more than one result per path. Index 0 on the press line is the button
// ToString calls "leftButton".
bool ResolvePointer(const std::vector<std::string>& p, std::vector<InputControlRef>& out) {
    if (p.size() != 2) return false;
    const std::string& c = p[1];
    if (c == "position") {
        out.push_back({InputControlKind::MousePosition, 0, 0});
        out.push_back({InputControlKind::TouchPosition, -1, 0});
    } else if (c == "press") {
        out.push_back({InputControlKind::MouseButton, 0, 0});
        out.push_back({InputControlKind::TouchPress, -1, 0});
    } else if (c == "delta") {
        out.push_back({InputControlKind::MouseDelta, 0, 0});
        out.push_back({InputControlKind::TouchDelta, -1, 0});
    } else {
        return false;
    }
    return true;
}

bool ResolveGamepad(const std::vector<std::string>& p, std::vector<InputControlRef>& out) {
    if (p.size() < 2 || p.size() > 3) return false;
    const std::string& c = p[1];
    StickPart part = StickPart::Vector;
    // The third piece is checked before the control is known, so "<Gamepad>/leftTrigger/x" gets
    // past this line and is refused by the size check further down.
    if (p.size() == 3 && !ParseStickPart(p[2], part)) return false;
    // Index is the side, 0 for left and 1 for right, as for the triggers below; part is the
    // StickPart.
    if (c == "leftstick" || c == "rightstick") {
        out.push_back({InputControlKind::Stick, c == "leftstick" ? 0 : 1, static_cast<int>(part)});
        return true;
    }
    if (c == "dpad") {
        out.push_back({InputControlKind::Dpad, 0, static_cast<int>(part)});
        return true;
    }
    if (p.size() != 2) return false;
    if (c == "lefttrigger" || c == "righttrigger") {
        out.push_back({InputControlKind::Trigger, c == "lefttrigger" ? 0 : 1, 0});
        return true;
    }
    // Several names share a button: "a", "cross" and "buttonSouth" give the same ref. "x" here is
    // the West button, while "x" as a third piece is a stick axis.
    static constexpr std::pair<std::string_view, GamepadButton> kButtons[] = {
        {"buttonsouth", GamepadButton::South},
        {"a", GamepadButton::South},
        {"cross", GamepadButton::South},
        {"buttoneast", GamepadButton::East},
        {"b", GamepadButton::East},
        {"circle", GamepadButton::East},
        {"buttonwest", GamepadButton::West},
        {"x", GamepadButton::West},
        {"square", GamepadButton::West},
        {"buttonnorth", GamepadButton::North},
        {"y", GamepadButton::North},
        {"triangle", GamepadButton::North},
        {"leftshoulder", GamepadButton::LeftShoulder},
        {"rightshoulder", GamepadButton::RightShoulder},
        {"start", GamepadButton::Start},
        {"select", GamepadButton::Select},
        {"leftstickpress", GamepadButton::LeftStickPress},
        {"rightstickpress", GamepadButton::RightStickPress},
    };
    for (const auto& [name, button] : kButtons) {
        if (c == name) {
            out.push_back({InputControlKind::GamepadButton, static_cast<int>(button), 0});
            return true;
        }
    }
    return false;
}

std::string TouchPrefix(int slot) {
    return slot < 0 ? "<Touchscreen>/primaryTouch" : "<Touchscreen>/touch" + std::to_string(slot);
}

// Indexed by the StickPart value, so the order must follow that enum; the empty first entry is the
// whole stick or pad.
constexpr std::string_view kStickPartNames[] = {"", "/x", "/y", "/up", "/down", "/left", "/right"};

}  // namespace

// Appends to `out` and never clears it, so several paths can be gathered in one list. On failure
// `out` is unchanged. The path must start with a device in angle brackets, and an unknown device
// fails like an unknown control.
bool InputControlPath::Resolve(std::string_view path, std::vector<InputControlRef>& out) {
    const auto parts = SplitLower(path);
    if (parts.empty()) return false;
    const std::string& layout = parts[0];
    // The minimum of three characters rejects "<>", which names no device.
    if (layout.size() < 3 || layout.front() != '<' || layout.back() != '>') return false;
    const std::string_view device = std::string_view(layout).substr(1, layout.size() - 2);
    std::vector<InputControlRef> found;
    bool ok = false;
    if (device == "keyboard")
        ok = ResolveKeyboard(parts, found);
    else if (device == "mouse")
        ok = ResolveMouse(parts, found);
    else if (device == "touchscreen")
        ok = ResolveTouchscreen(parts, found);
    else if (device == "pointer")
        ok = ResolvePointer(parts, found);
    else if (device == "gamepad")
        ok = ResolveGamepad(parts, found);
    if (!ok) return false;
    out.insert(out.end(), found.begin(), found.end());
    return true;
}

InputValueType InputControlPath::ValueType(const InputControlRef& c) {
    switch (c.kind) {
        case InputControlKind::MousePosition:
        case InputControlKind::MouseDelta:
        case InputControlKind::MouseScroll:
        case InputControlKind::TouchPosition:
        case InputControlKind::TouchDelta:
        case InputControlKind::TouchStartPosition:
            return InputValueType::Vector2;
        case InputControlKind::Touch:
            return InputValueType::Touch;
        case InputControlKind::Stick:
            // Stick directions stay analog, while dpad directions count as buttons: "leftStick/up"
            // is an Axis, "dpad/up" a Button. For both, part 0 is the full Vector2.
            return c.part == 0 ? InputValueType::Vector2 : InputValueType::Axis;
        case InputControlKind::Dpad:
            if (c.part == 0) return InputValueType::Vector2;
            return c.part <= static_cast<int>(StickPart::Y) ? InputValueType::Axis
                                                            : InputValueType::Button;
        case InputControlKind::Trigger:
            return InputValueType::Axis;
        // Keys, mouse and gamepad buttons and touch presses end up here. A new kind would also be
        // taken for a button unless it gets its own case.
        default:
            return InputValueType::Button;
    }
}

// Writes one fixed spelling per control, so the text can differ from the path that was resolved:
// "<Gamepad>/cross" comes back as "<Gamepad>/buttonSouth", and "<Pointer>/delta" as a mouse path
// and a touch path, one for each ref.
std::string InputControlPath::ToString(const InputControlRef& c) {
    switch (c.kind) {
        case InputControlKind::Key:
            return "<Keyboard>/" + std::string(KeyControlName(static_cast<Key>(c.index)));
        case InputControlKind::EitherKey: {
            // The left key alone decides the name; whatever is neither left shift nor left ctrl is
            // written as "alt".
            const auto left = static_cast<Key>(c.index);
            return std::string("<Keyboard>/") + (left == Key::LeftShift  ? "shift"
                                                 : left == Key::LeftCtrl ? "ctrl"
                                                                         : "alt");
        }
        case InputControlKind::AnyKey:
            return "<Keyboard>/anyKey";
        case InputControlKind::MousePosition:
            return "<Mouse>/position";
        case InputControlKind::MouseDelta:
            return "<Mouse>/delta";
        case InputControlKind::MouseScroll:
            return "<Mouse>/scroll";
        case InputControlKind::MouseButton: {
            static constexpr std::string_view kNames[] = {
                "leftButton", "rightButton", "middleButton", "forwardButton", "backButton"};
            // An index outside the table falls back to entry 0. The names must stay in MouseButton
            // order.
            const int i = c.index >= 0 && c.index < kMouseButtonCount ? c.index : 0;
            return "<Mouse>/" + std::string(kNames[i]);
        }
        case InputControlKind::TouchPosition:
            return TouchPrefix(c.index) + "/position";
        case InputControlKind::TouchDelta:
            return TouchPrefix(c.index) + "/delta";
        case InputControlKind::TouchStartPosition:
            return TouchPrefix(c.index) + "/startPosition";
        case InputControlKind::TouchPress:
            return TouchPrefix(c.index) + "/press";
        case InputControlKind::Touch:
            return TouchPrefix(c.index);
        case InputControlKind::Stick:
            // part indexes the name table directly, so it must hold a StickPart value.
            return std::string(c.index == 0 ? "<Gamepad>/leftStick" : "<Gamepad>/rightStick") +
                   std::string(kStickPartNames[c.part]);
        case InputControlKind::Dpad:
            return "<Gamepad>/dpad" + std::string(kStickPartNames[c.part]);
        case InputControlKind::Trigger:
            return c.index == 0 ? "<Gamepad>/leftTrigger" : "<Gamepad>/rightTrigger";
        case InputControlKind::GamepadButton: {
            // In GamepadButton order. The last four entries read back through Resolve as Dpad
            // refs, not as GamepadButton ones.
            static constexpr std::string_view kNames[] = {
                "buttonSouth",   "buttonEast", "buttonWest", "buttonNorth",    "leftShoulder",
                "rightShoulder", "start",      "select",     "leftStickPress", "rightStickPress",
                "dpad/up",       "dpad/down",  "dpad/left",  "dpad/right"};
            const int i = c.index >= 0 && c.index < kGamepadButtonCount ? c.index : 0;
            return "<Gamepad>/" + std::string(kNames[i]);
        }
    }
    return {};
}

// Looks only at the brackets, so it also answers for devices and controls that Resolve refuses.
// The case is kept: "<Gamepad>/leftStick" gives "Gamepad". The result is a view into `path` and
// must not outlive its text; it is empty when there is no bracketed name at the start.
std::string_view InputControlPath::DeviceLayout(std::string_view path) {
    if (path.size() < 3 || path.front() != '<') return {};
    const size_t close = path.find('>');
    if (close == std::string_view::npos) return {};
    return path.substr(1, close - 1);
}

}  // namespace engine
