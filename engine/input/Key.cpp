/*
 * Converts between key names and Key values in both directions. Parsing tries a lone digit first,
 * then the enum's member names, then the alias table. Naming reads a table that is built once from
 * the same member names, so a new enum member needs no entry here unless it wants an alias.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/input/detail/InputNameEquals.h"

namespace engine {

namespace {

struct KeyAlias {
    std::string_view name;
    Key key;
};
// Names other layouts and the per-frame key API use for the same keys.
constexpr KeyAlias kAliases[] = {
    {"return", Key::Enter},
    {"esc", Key::Escape},
    {"leftControl", Key::LeftCtrl},
    {"rightControl", Key::RightCtrl},
    {"leftCommand", Key::LeftMeta},
    {"rightCommand", Key::RightMeta},
    {"leftWindows", Key::LeftMeta},
    {"rightWindows", Key::RightMeta},
    {"up", Key::UpArrow},
    {"down", Key::DownArrow},
    {"left", Key::LeftArrow},
    {"right", Key::RightArrow},
    {"alpha0", Key::Digit0},
    {"alpha1", Key::Digit1},
    {"alpha2", Key::Digit2},
    {"alpha3", Key::Digit3},
    {"alpha4", Key::Digit4},
    {"alpha5", Key::Digit5},
    {"alpha6", Key::Digit6},
    {"alpha7", Key::Digit7},
    {"alpha8", Key::Digit8},
    {"alpha9", Key::Digit9},
    {"keypadEnter", Key::NumpadEnter},
};

}  // namespace

bool TryParseKey(std::string_view name, Key& out) {
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        // Digit0 comes after Digit9 in the enum, so '0' can't use the offset from Digit1; "3"
        // gives Digit1 + 2, which is Digit3.
        out = name[0] == '0' ? Key::Digit0
                             : static_cast<Key>(static_cast<int>(Key::Digit1) + (name[0] - '1'));
        return true;
    }
    for (const auto& entry : EnumValues<Key>()) {
        // None and Count are enum members but not keys, so their names must not parse.
        if (entry.value != Key::None && entry.value != Key::Count &&
            detail::InputNameEquals(name, entry.name)) {
            out = entry.value;
            return true;
        }
    }
    for (const auto& alias : kAliases) {
        if (detail::InputNameEquals(name, alias.name)) {
            out = alias.key;
            return true;
        }
    }
    return false;
}

std::string_view KeyControlName(Key key) {
    // Control names are the member names with a lower-case first letter,
    // except the digit row, whose controls are named by the digit.
    static const auto names = [] {
        std::array<std::string, kKeyCount> out;
        for (int i = 0; i < kKeyCount; ++i) {
            std::string n = EnumName(static_cast<Key>(i));
            // "Digit1" has six characters and becomes "1", the form the first branch of
            // TryParseKey accepts.
            if (n.size() == 6 && n.starts_with("Digit")) n = n.substr(5);
            n[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(n[0])));
            out[i] = std::move(n);
        }
        return out;
    }();
    const int i = static_cast<int>(key);
    // Count and anything beyond it give an empty view instead of reading past the table.
    if (i < 0 || i >= kKeyCount) return {};
    // The view points into the static table, so callers may keep it without copying.
    return names[i];
}

}  // namespace engine
