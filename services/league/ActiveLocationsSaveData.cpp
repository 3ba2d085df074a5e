/*
 * Keeps the list of open arenas free of duplicates: a linear search comes before each append, so
 * the list stays in the order of opening.
 */
#include "services/league/ActiveLocationsSaveData.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::League {

void ActiveLocationsSaveData::AddLocationToAvailable(LocationTypes location) {
    if (std::find(availableLocations.begin(), availableLocations.end(), location) !=
        availableLocations.end()) {
        engine::Debug::LogError(
            Module::General::SafeStringFormat("Location {0} was added earlier!", location));
        // A new record already holds Factory, so adding Factory to it ends here with the list
        // still one entry long.
        return;
    }
    availableLocations.push_back(location);
}

}  // namespace Brawnex::League
