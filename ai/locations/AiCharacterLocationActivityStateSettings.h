#pragma once
// The settings of an arena's AI activity state, edited on the arena's
// installer; each arena's settings class derives from it. IgnoreZones are the
// arena's volumes whose fighters and weapons no computer fighter targets.

#include <vector>

#include "ai/locations/IgnoreZone.h"
#include "engine/core/Ref.h"
#include "engine/scene/RefCodec.h"

namespace Brawnex::Characters {

struct AiCharacterLocationActivityStateSettings {
    virtual ~AiCharacterLocationActivityStateSettings() = default;

    template <class V>
    void Fields(V& v) {
        v("IgnoreZones", IgnoreZones);
    }

    std::vector<engine::Ref<IgnoreZone>> IgnoreZones;
};

}  // namespace Brawnex::Characters
