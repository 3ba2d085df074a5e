/*
 * Takes the ring's width from the distance, signs ignored: (1, -3) gives 3.
 */
#include "engine/ui/Outline.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Outline::width() const {
    return std::max(std::fabs(effectDistance_.x), std::fabs(effectDistance_.y));
}

}  // namespace engine
