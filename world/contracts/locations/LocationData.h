#pragma once
// One arena's settings in the arena table: its scene, pictures, fighter count
// and analytics key. Read by the arena service, the battle context creator and
// the fighter spawner.

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Brawnex {

struct LocationData {
    /// The name of the arena's scene.
    std::string locationName;
    // The pictures are not stored with the record: sprites have no stored
    // form yet, so whoever shows them assigns them.
    std::shared_ptr<engine::Sprite> locationUnlockImage;
    std::shared_ptr<engine::Sprite> locationLockImage;
    /// Fighters of a battle here when the battle context gives no count.
    int playersCount = 0;
    /// The arena's key in analytics events.
    std::string mapKey;

    const std::string& LocationName() const { return locationName; }
    const std::shared_ptr<engine::Sprite>& LocationUnlockImage() const {
        return locationUnlockImage;
    }
    const std::shared_ptr<engine::Sprite>& LocationLockImage() const { return locationLockImage; }
    int PlayersCount() const { return playersCount; }
    const std::string& MapKey() const { return mapKey; }

    template <class V>
    void Fields(V& v) {
        v("locationName", locationName);
        v("playersCount", playersCount);
        v("mapKey", mapKey);
    }
};

}  // namespace Brawnex
