/*
 * Converts between colours and HTML-style text. Parsing accepts a name from a fixed table or '#'
 * with 3, 4, 6 or 8 hex digits, and both routes build a Color32 that converts to Color. Formatting
 * also passes through Color32, so channels are clamped and rounded to bytes. It writes no '#', so
 * a caller must add one before parsing the result again.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// Values are packed as 0xRRGGBB. Some differ from the constants of the same name in Color: "green"
// is half-bright here, and "lime" matches Color::green(). The array size must grow with each new
// entry.
constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},   {"blue", 0x0000FF},    {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00},  {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},  {"silver", 0xC0C0C0},  {"grey", 0x808080},
    {"gray", 0x808080},      {"black", 0x000000},  {"orange", 0xFFA500},  {"brown", 0xA52A2A},
    {"maroon", 0x800000},    {"green", 0x008000},  {"olive", 0x808000},   {"navy", 0x000080},
    {"teal", 0x008080},      {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

// Returns -1 for a character that is not a hex digit, which the parser takes as failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    // Set before any check, so each failing return leaves transparent black in the output.
    color = Color::clear();
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                // Each cast keeps the low byte: 0xFFA500 gives 0xFF, 0xA5 and 0x00.
                color = Color32(static_cast<uint8_t>(named.rgb >> 16),
                                static_cast<uint8_t>(named.rgb >> 8),
                                static_cast<uint8_t>(named.rgb), 255);
                return true;
            }
        }
        return false;
    }

    const std::string_view hex = text.substr(1);
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int digits[8];
    for (size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts at 255, so the 3 and 6 digit forms come out opaque.
    uint8_t channels[4] = {0, 0, 0, 255};
    const bool shortForm = n <= 4;
    // "#80FF00" has 6 digits and so 3 channels; the first is 8 * 16 + 0 = 128.
    const size_t count = shortForm ? n : n / 2;
    for (size_t c = 0; c < count; ++c) {
        // A short-form digit d stands for dd (0xF -> 0xFF).
        channels[c] = shortForm ? static_cast<uint8_t>(digits[c] * 17)
                                : static_cast<uint8_t>(digits[2 * c] * 16 + digits[2 * c + 1]);
    }
    color = Color32(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    const Color32 c(color);
    return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    const Color32 c(color);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace engine
