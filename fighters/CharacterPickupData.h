#pragma once
// The fighter's pick-up parts, set on the template: the item that stands for
// the fighter while it is knocked out (a FighterPickableItemController of the
// arena world) and the tails that others grab it by, which join the record
// with their own code.

#include "engine/core/Ref.h"
#include "world/contracts/items/IFighterPickableItemController.h"

namespace Brawnex::Characters {

struct CharacterPickupData {
    engine::Ref<Brawnex::IFighterPickableItemController> fighterPickableControl;

    Brawnex::IFighterPickableItemController* FighterPickableControl() const {
        return fighterPickableControl.get();
    }

    template <class V>
    void Fields(V& v) {
        v("fighterPickableControl", fighterPickableControl);
    }
};

}  // namespace Brawnex::Characters
