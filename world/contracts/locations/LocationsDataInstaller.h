#pragma once
// The arena table's settings installer. Its record `LocationsData` is bound in
// the scene container; the battle context creator and the fighter spawner read
// an arena's `playersCount` from it.

#include "library/containers/SerializableDictionary.h"
#include "world/contracts/locations/LocationData.h"
#include "world/contracts/locations/LocationTypes.h"

namespace Brawnex {

class LocationsDataInstaller {
public:
    struct LocationsData {
        /// The arena table as edited.
        Module::General::SerializableDictionary<LocationTypes, LocationData> scenesDictionary;

        const Module::General::SerializableDictionary<LocationTypes, LocationData>&
        ScenesDictionary() const {
            return scenesDictionary;
        }

        template <class V>
        void Fields(V& v) {
            v("scenesDictionary", scenesDictionary);
        }
    };

    LocationsData locationsData;

    template <class V>
    void Fields(V& v) {
        v("locationsData", locationsData);
    }
};

}  // namespace Brawnex
