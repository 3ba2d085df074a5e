#pragma once
// The fighter's ground and overlap sensing.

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
    virtual std::vector<engine::Collider*> GetOverlapHitColliders(int hitsCount) = 0;
};

}  // namespace Brawnex::Characters
