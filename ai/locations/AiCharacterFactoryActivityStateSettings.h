#pragma once
// The factory's AI activity settings: the fire pit, the points bounding it
// along the world x axis, its middle, and the arms of its door switch (each
// the point a fighter starts from and the point it then walks to). Points are
// compared in 3D with the fighters' main bodies, so they stand at hip height.

#include <vector>

#include "ai/locations/AiCharacterLocationActivityStateSettings.h"
#include "engine/core/Transform.h"
#include "library/containers/SerializablePair.h"
#include "world/mechanisms/DoorPitControl.h"

namespace Brawnex::Characters {

struct AiCharacterFactoryActivityStateSettings : AiCharacterLocationActivityStateSettings {
    using ArmPointsPair =
        Module::General::SerializablePair<engine::Ref<engine::Transform>,
                                          engine::Ref<engine::Transform>>;

    template <class V>
    void Fields(V& v) {
        AiCharacterLocationActivityStateSettings::Fields(v);
        v("DoorPitControl", DoorPitControl);
        v("BottomAreaPointTransform", BottomAreaPointTransform);
        v("TopAreaPointTransform", TopAreaPointTransform);
        v("PitAreaPointTransform", PitAreaPointTransform);
        v("ArmPointsPairs", ArmPointsPairs);
        v("PitAreaInteractDistance", PitAreaInteractDistance);
        v("ArmInteractDistance", ArmInteractDistance);
    }

    engine::Ref<World::DoorPitControl> DoorPitControl;
    /// Bound the pit along x: bottom on the low side, top on the high side.
    engine::Ref<engine::Transform> BottomAreaPointTransform;
    engine::Ref<engine::Transform> TopAreaPointTransform;
    /// The middle of the pit.
    engine::Ref<engine::Transform> PitAreaPointTransform;
    std::vector<ArmPointsPair> ArmPointsPairs;
    /// How near the pit's middle a target makes opening it worth it (m).
    float PitAreaInteractDistance = 2.0f;
    /// How near an arm's start point the fighter goes and uses it (m).
    float ArmInteractDistance = 4.0f;
};

}  // namespace Brawnex::Characters
