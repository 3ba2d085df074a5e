#pragma once
// The arenas open to the player; a new record opens the factory. Kept as a
// record for the arena unlocks; nothing stores or loads it yet.

#include <vector>

#include "world/contracts/locations/LocationTypes.h"

namespace Brawnex::League {

class ActiveLocationsSaveData {
public:
    const std::vector<LocationTypes>& AvailableLocations() const { return availableLocations; }
    /// Appends the arena; one already open is logged and ignored.
    void AddLocationToAvailable(LocationTypes location);

    template <class V>
    void Fields(V& v) {
        v("availableLocations", availableLocations);
    }

private:
    std::vector<LocationTypes> availableLocations{LocationTypes::Factory};
};

}  // namespace Brawnex::League
