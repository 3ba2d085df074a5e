#pragma once
// CharacterGrabPickUpComponent: the pick-up of fight style BodуGrabStyle
// (slot 3). A knocked-out fighter is grabbed by the body with both hands and
// thrown forward when let go, harder the longer the throw charged (the
// full-charge might is `throwPower`); a weapon is held in the right hand and
// simply falls when let go. Each frame it plays Grab while holding and Ungrab
// otherwise. Its item events are never raised. Main thread only.

#include "engine/di/ITickable.h"
#include "engine/di/Inject.h"
#include "engine/di/TickableManager.h"
#include "fighters/pickup/GrabPickUpComponentBase.h"

namespace Brawnex::Characters {

class CharacterGrabPickUpComponent : public GrabPickUpComponentBase, public engine::ITickable {
public:
    using Inject =
        engine::InjectCtor<ICharacterEntity&, const CharacterBaseParameters&,
                           IDataHoldable<CharacterBodyData>&, IDataHoldable<CharacterVisualData>&,
                           engine::TickableManager&>;

    CharacterGrabPickUpComponent(ICharacterEntity& characterEntity,
                                 const CharacterBaseParameters& baseParameters,
                                 IDataHoldable<CharacterBodyData>& bodyDataHoldable,
                                 IDataHoldable<CharacterVisualData>& visualDataHoldable,
                                 engine::TickableManager& tickableManager);

    /// Joins the frame tick.
    void Initialize() override;
    /// Also leaves the frame tick.
    void DeInitialize() override;
    /// Grab while holding, Ungrab otherwise.
    void Tick() override;

    /// A tuning hook: replaces the charge time and the full-charge might.
    void DevMenuSetThrowParameters(float throwPrepareDuration, float throwPhysicsMight);

protected:
    void OnWeaponPicked(IPickableItemController& weapon) override;
    void OnWeaponReleased(IPickableItemController& weapon) override;
    bool RaisesItemEvents() const override { return false; }

private:
    engine::TickableManager& tickableManager;
};

}  // namespace Brawnex::Characters
