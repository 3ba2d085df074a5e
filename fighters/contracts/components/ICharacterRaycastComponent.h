#pragma once
// The fighter's ground and overlap sensing: whether it stands on something,
// how much grip that has and whether it is another fighter (as of the last
// frame), and on request what it can pick up within reach.

#include <vector>

#include "engine/physics/Collider.h"
#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterRaycastComponent : public ICharacterComponent {
public:
    virtual bool IsOnGround() const = 0;
    virtual bool IsOnAnotherFighter() const = 0;
    virtual float GroundFriction() const = 0;
    virtual bool IsRaycastActive() const = 0;
    virtual void SetIsRaycastActive(bool value) = 0;
    /// One sweep for pick-able items and knocked-out fighters. Callers read
    /// entries 0 to hitsCount - 1, stop at the first null one, and use the
    /// colliders at once (a collider may be destroyed by the frame's end).
    virtual std::vector<engine::Collider*> GetOverlapHitColliders(int& hitsCount) = 0;
};

}  // namespace Brawnex::Characters
