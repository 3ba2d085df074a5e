#pragma once
// GasCameraKillTrap: the gas chamber's entrance volume. It gasses whoever
// enters as an unconscious trap does, and every entry (enabled or not) shuts
// the chamber's door and floods it. Main thread only.

#include "engine/core/Ref.h"
#include "world/traps/UnconsciousTrap.h"

namespace Brawnex::Traps {

class GasCameraTrapControl;

class GasCameraKillTrap final : public UnconsciousTrap {
public:
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;

    template <class V>
    void Fields(V& v) {
        UnconsciousTrap::Fields(v);
        v("gasCameraTrapControl", gasCameraTrapControl);
    }

    engine::Ref<GasCameraTrapControl> gasCameraTrapControl;
};

}  // namespace Brawnex::Traps
