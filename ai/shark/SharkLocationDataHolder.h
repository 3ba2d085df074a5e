#pragma once
// SharkLocationDataHolder: the water arena's shark data (its sea points) and
// the binder of the shark coordinator, created eagerly in every container it
// installs into (the arena's, each shark's and each fighter's).

#include "ai/npc/NpcLocationDataHolder.h"
#include "ai/shark/SharkHolderData.h"

namespace Brawnex::AI {

class SharkLocationDataHolder final : public NpcLocationDataHolder<SharkHolderData> {
public:
    /// The holder as the single IDataHoldable<SharkHolderData>, then the
    /// coordinator. Where no shark settings are bound (the arena loaded
    /// alone, as by the navigation bake) there is no coordinator to make.
    void InstallBindingsIntoContainer(engine::DiContainer& container) override;

    /// Radius of the spheres drawn at the move points in the editor (m); no effect in the game.
    float sphereRadius = 0.5f;

    template <class V>
    void Fields(V& v) {
        NpcLocationDataHolder::Fields(v);
        v("sphereRadius", sphereRadius);
    }
};

}  // namespace Brawnex::AI
