#pragma once
// An off-screen marker pointing at an enemy, as the HUD's marker controller
// makes and removes it. Main thread only.

#include "engine/core/Fwd.h"
#include "fighters/contracts/Fwd.h"

namespace Brawnex::UI {

class ICharacterEnemyMarker {
public:
    virtual ~ICharacterEnemyMarker() = default;
    virtual void SetupTarget(Characters::ICharacterEntity& target) = 0;
    /// The enemy; null before SetupTarget.
    virtual Characters::ICharacterEntity* Target() const = 0;
    virtual void DestroyMarker() = 0;
    virtual engine::GameObject* MarkerObject() const = 0;
};

}  // namespace Brawnex::UI
