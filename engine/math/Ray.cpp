/*
 * Builds a ray's text from its vectors' own two-decimal text and streams that same string.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace engine {

std::string Ray::ToString() const {
    return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString();
}

std::ostream& operator<<(std::ostream& os, const Ray& ray) {
    return os << ray.ToString();
}

}  // namespace engine
