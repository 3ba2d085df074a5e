/*
 * Compares one uniform draw with the probability; a negative probability never succeeds.
 */
#include "services/scene/RandomEvent.h"

#include "engine/core/Random.h"

namespace Brawnex {

bool RandomEvent::GetRandomEvent(float probability) {
    return engine::Random::value() <= probability;
}

}  // namespace Brawnex
