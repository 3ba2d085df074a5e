#pragma once
// The arena service as the layers below the world see it: the arena rotation
// the battle context creator draws from, and the arena scene it loads when a
// battle is prepared.

#include <vector>

#include "engine/core/Event.h"
#include "library/containers/SerializableDictionary.h"
#include "world/contracts/locations/LocationData.h"
#include "world/contracts/locations/LocationTypes.h"

namespace Brawnex {

class ILocationsService {
public:
    virtual ~ILocationsService() = default;

    /// Raised when the scene of the last load request has finished loading.
    virtual engine::Event<LocationTypes>& OnLocationLoaded() = 0;
    /// The arena of the last load request; `None` after the tutorial scene.
    virtual LocationTypes LastLocationType() const = 0;
    /// A copy of the arena table.
    virtual const Module::General::SerializableDictionary<LocationTypes, LocationData>&
    AllLocations() const = 0;
    /// The arenas reached with the current cups.
    virtual const std::vector<LocationTypes>& UnlockedLocations() const = 0;
    /// The next arena to play; the queue is refilled first when it is empty.
    virtual LocationTypes CurrentLocationType() = 0;
    virtual bool TryLoadLocationByType(LocationTypes type, bool forceLoad) = 0;
    /// Unloads the held arena scene.
    virtual void UnloadScene() = 0;
    virtual bool IsLevelOpened(LocationTypes type) const = 0;
    /// Puts a newly granted arena at the head of the queue.
    virtual void UnlockLocation(LocationTypes type) = 0;
    /// Removes the next arena from the queue.
    virtual void RemoveLocationFromList() = 0;
};

}  // namespace Brawnex
