#pragma once
// Colour texts: HTML-style hex strings and colour names, as used in data files
// and rich-text tags.

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

struct ColorUtility {
    /// Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (alpha defaults to opaque)
    /// and the common HTML colour names ("red", "orange", "teal"…), case
    /// insensitive. On failure returns false and sets `color` to clear.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    /// "RRGGBB", upper case, no '#'.
    static std::string ToHtmlStringRGB(const Color& color);
    /// "RRGGBBAA", upper case, no '#'.
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
