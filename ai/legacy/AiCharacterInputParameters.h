/*
 * Copies five floats in its constructor and hands them out through getters; with no setter, a
 * brain keeps the values it started with even if the source object changes later.
 */
#pragma once
// AiCharacterInputParameters: the older brain's copy of five of a computer
// fighter's tuning values (metres and degrees), taken when it is made.

#include "ai/contracts/AiInputParameters.h"

namespace Brawnex::Characters {

class AiCharacterInputParameters {
public:
    explicit AiCharacterInputParameters(const AiInputParameters& parameters)
        : maxMoveGroundDistance(parameters.MaxMoveGroundDistance()),
          minimalDistanceForAttack(parameters.MinimalDistanceForAttack()),
          maxDistanceForTakeWeapon(parameters.MaxDistanceForTakeWeapon()),
          minimalDegreesForDropItem(parameters.MinimalDegreesForDropItem()),
          maximumDegreesForDropItem(parameters.MaximumDegreesForDropItem()) {}

    float MaxMoveGroundDistance() const { return maxMoveGroundDistance; }
    float MinimalDistanceForAttack() const { return minimalDistanceForAttack; }
    float MaxDistanceForTakeWeapon() const { return maxDistanceForTakeWeapon; }
    float MinimalDegreesForDropItem() const { return minimalDegreesForDropItem; }
    float MaximumDegreesForDropItem() const { return maximumDegreesForDropItem; }

private:
    float maxMoveGroundDistance;
    float minimalDistanceForAttack;
    float maxDistanceForTakeWeapon;
    // This pair bounds the random draw of the orbit bound in the base's TryPickUp. The brain that
    // holds this class cuts both to whole numbers first, so 90.7 acts as 90.
    float minimalDegreesForDropItem;
    float maximumDegreesForDropItem;
};

}  // namespace Brawnex::Characters
