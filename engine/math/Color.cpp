/*
 * Builds the text forms of both colour types; Color32 goes through fmt because streaming a uint8_t
 * directly would write a character.
 */
#include "engine/math/Color.h"

#include <ostream>

#include <fmt/format.h>

namespace engine {

std::string Color::ToString() const {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a);
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << c.ToString();
}

std::ostream& operator<<(std::ostream& os, const Color32& c) {
    return os << fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a);
}

}  // namespace engine
