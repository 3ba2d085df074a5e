#pragma once
// The chain drawn from a tail-carried fighter to the carrying hand
// (ChainHandle on the fighter template), as the fighter's carried-fighter
// item switches it.

#include "engine/core/Transform.h"

namespace Brawnex::Characters {

class IChainHandle {
public:
    virtual ~IChainHandle() = default;

    /// Keeps the chain within reach of `grabCharacterHand` from now on.
    virtual void SetActive(engine::Transform* grabCharacterHand) = 0;
    virtual void SetDeactive() = 0;
};

}  // namespace Brawnex::Characters
