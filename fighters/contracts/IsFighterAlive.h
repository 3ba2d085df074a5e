#pragma once
// Whether a fighter lives: it exists and its live component says so. A
// fighter without a live component (not injected yet) counts as dead.

#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"

namespace Brawnex::Characters {

inline bool IsFighterAlive(const ICharacterEntity* fighter) {
    if (!fighter) return false;
    const ICharacterLiveComponent* live = fighter->CharacterLiveComponent();
    return live && live->IsAlive();
}

}  // namespace Brawnex::Characters
