#pragma once
// The knocked-out fighter as an item, as the fighter parts see it: the hands
// join a carried fighter with the character joint options, the motion and
// slow-motion code recognise a carried fighter by it, and the fighter's
// pickable component gives it the battle's fight style. Implemented by
// FighterPickableItemController (on every fighter template) next to
// IPickableItemController; cast between the two.

#include "services/battle/FightStyleType.h"

namespace Brawnex::Characters {
class ICharacterEntity;
}

namespace Brawnex {

class IFighterPickableItemController {
public:
    virtual ~IFighterPickableItemController() = default;

    /// The fighter this item stands for.
    virtual Characters::ICharacterEntity* PassedOutFighter() const = 0;
    /// The style the carried body follows: with BodуGrabStyle it hits when
    /// let go or thrown, with the others while carried.
    virtual void SetDamageDealerStyleType(FightStyleType type) = 0;
};

}  // namespace Brawnex
