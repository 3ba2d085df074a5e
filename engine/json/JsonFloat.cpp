#include "engine/json/JsonFloat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

std::string JsonFloat::ShortestText(float value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

double JsonFloat::ToJsonNumber(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    double out = 0.0;
    std::from_chars(buf, res.ptr, out);
    return out;
}

float JsonFloat::FromJsonNumber(double number) {
    const float nearest = static_cast<float>(number);
    if (!std::isfinite(nearest)) return nearest;
    // Rounding text -> double -> float twice can miss by one step; the writer's
    // float is the neighbour whose own JSON number is this one.
    if (ToJsonNumber(nearest) == number) return nearest;
    for (float dir :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        const float next = std::nextafter(nearest, dir);
        if (ToJsonNumber(next) == number) return next;
    }
    return nearest;
}

}  // namespace engine
