/*
 * Formats a rectangle as position and size, not as edges, and streams that same two-decimal text.
 */
#include "engine/math/Rect.h"

#include <ostream>

#include <fmt/format.h>

namespace engine {

std::string Rect::ToString() const {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << r.ToString();
}

}  // namespace engine
