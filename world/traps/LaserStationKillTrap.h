#pragma once
// The laser station's beam: a kill trap whose beam volume is switched on and
// off with it by the laser station mechanism.

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "world/traps/KillTrap.h"

namespace Brawnex::Traps {

class LaserStationKillTrap final : public KillTrap {
public:
    /// The kill trap's switch, then the beam's collider with it.
    void SetTrapEnabled(bool status) override;

    template <class V>
    void Fields(V& v) {
        KillTrap::Fields(v);
        v("boxCollider", boxCollider);
    }

    engine::Ref<engine::BoxCollider> boxCollider;
};

}  // namespace Brawnex::Traps
