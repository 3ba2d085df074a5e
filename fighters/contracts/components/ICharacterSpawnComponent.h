#pragma once
// The fighter's spawn point and the return to it.

#include "engine/core/Transform.h"
#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterSpawnComponent : public ICharacterComponent {
public:
    virtual engine::Transform* SpawnPoint() const = 0;
    virtual void SetSpawnPoint(engine::Transform* value) = 0;
    virtual void ReturnCharacterToSpawnPoint() = 0;
};

}  // namespace Brawnex::Characters
