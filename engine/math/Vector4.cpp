/*
 * Holds the Vector4 functions kept out of the header: the text form, which the stream operator
 * reuses, and two geometric helpers that guard their division against a zero length.
 */
#include "engine/math/Vector4.h"

#include <ostream>

#include <fmt/format.h>

namespace engine {

std::string Vector4::ToString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w);
}

std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    return os << v.ToString();
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                             float maxDistanceDelta) {
    const Vector4 d = target - current;
    const float sqDist = d.sqrMagnitude();
    // The zero test protects the division below. A negative step skips the second test and moves
    // away from the target.
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sqMag = Dot(b, b);
    if (sqMag < Mathf::Epsilon) return zero();
    return b * (Dot(a, b) / sqMag);
}

}  // namespace engine
