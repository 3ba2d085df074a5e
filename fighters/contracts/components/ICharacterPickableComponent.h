#pragma once
// The fighter as something others carry: who holds it now and who held it
// last.

#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex {
class IPickableItemController;
}

namespace Brawnex::Characters {

class ICharacterEntity;

class ICharacterPickableComponent : public ICharacterComponent {
public:
    /// Null when no one carries the fighter.
    virtual ICharacterEntity* TakenBy() const = 0;
    virtual ICharacterEntity* LastTakenBy() const = 0;
    virtual bool CanBePickable() const = 0;
    virtual bool IsTaken() const = 0;
    virtual Brawnex::IPickableItemController* PickableItemController() const = 0;
    virtual void SetTakenBy(ICharacterEntity* takenByCharacterEntity) = 0;
    virtual void SetDropped() = 0;
    virtual void SetTakenCharacterCommandDrop() = 0;
    virtual void Reset() = 0;
};

}  // namespace Brawnex::Characters
