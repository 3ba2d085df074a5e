/*
 * Ties a picture to the arena it stands for: SetMap stores both, and the reel reads LocationType
 * to find the icon to stop on.
 */
#pragma once
// One arena picture on the match search's reel.

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "world/contracts/locations/LocationTypes.h"

namespace Brawnex::UI {

class MatchMapIconController : public engine::MonoBehaviour {
public:
    void SetMap(LocationTypes type, std::shared_ptr<engine::Sprite> sprite) {
        // Stored even when no image is assigned, so the search by type doesn't depend on the
        // picture.
        locationType = type;
        if (engine::Image* image = mapImage.get()) image->SetSprite(std::move(sprite));
    }
    LocationTypes LocationType() const { return locationType; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("mapImage", mapImage);
    }

    engine::Ref<engine::Image> mapImage;

private:
    LocationTypes locationType = LocationTypes::None;
};

}  // namespace Brawnex::UI
