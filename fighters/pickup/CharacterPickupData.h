#pragma once
// The fighter's pick-up parts, set on the template: the tails that others
// carry it by and the item that stands for the fighter while it is knocked
// out (a FighterPickableItemController of the arena world).

#include "engine/core/Ref.h"
#include "fighters/visuals/CharacterTailsController.h"
#include "world/contracts/items/IFighterPickableItemController.h"

namespace Brawnex::Characters {

struct CharacterPickupData {
    engine::Ref<CharacterTailsController> tailsController;
    engine::Ref<Brawnex::IFighterPickableItemController> fighterPickableControl;

    CharacterTailsController* TailsController() const { return tailsController.get(); }
    Brawnex::IFighterPickableItemController* FighterPickableControl() const {
        return fighterPickableControl.get();
    }

    template <class V>
    void Fields(V& v) {
        v("tailsController", tailsController);
        v("fighterPickableControl", fighterPickableControl);
    }
};

}  // namespace Brawnex::Characters
