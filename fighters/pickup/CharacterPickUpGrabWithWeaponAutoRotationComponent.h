#pragma once
// CharacterPickUpGrabWithWeaponAutoRotationComponent: the pick-up of fight
// style BodiesGrabStyleWithWeaponAction (slot 3). Knocked-out fighters are
// grabbed and thrown as with CharacterGrabPickUpComponent (the full-charge
// might is `throwPower`); a held weapon is spun, and let go it is stopped and
// thrown forward with `throwItemPower`. Raises onItemPicked and OnItemDrop on
// every take and release. Not ticked; main thread only.

#include "engine/di/Inject.h"
#include "fighters/pickup/GrabPickUpComponentBase.h"

namespace Brawnex::Characters {

class CharacterPickUpGrabWithWeaponAutoRotationComponent : public GrabPickUpComponentBase {
public:
    using Inject =
        engine::InjectCtor<ICharacterEntity&, const CharacterBaseParameters&,
                           IDataHoldable<CharacterBodyData>&, IDataHoldable<CharacterVisualData>&>;

    CharacterPickUpGrabWithWeaponAutoRotationComponent(
        ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
        IDataHoldable<CharacterBodyData>& bodyDataHoldable,
        IDataHoldable<CharacterVisualData>& visualDataHoldable);

protected:
    void OnWeaponPicked(IPickableItemController& weapon) override;
    void OnWeaponReleased(IPickableItemController& weapon) override;
    bool RaisesItemEvents() const override { return true; }

private:
    float throwWeaponPhysicsMight = 0;
};

}  // namespace Brawnex::Characters
