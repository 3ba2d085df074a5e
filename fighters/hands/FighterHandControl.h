#pragma once
// FighterHandControl: one hand of a fighter. Besides holding, it owns the
// fist: the damage dealer among the take-up point's children, active for the
// hand's fighter while the hand may punch. Taking something up switches the
// fist off and lifts the hand a little; letting go switches it back on. The
// fighter's body data creates each hand on first access; the fighter entity
// initialises both at injection (right hand first). Main thread only.

#include "engine/core/Ref.h"
#include "fighters/hands/PickUpItemControl.h"

namespace Brawnex::Characters {

class DamageDealerCollision;

class FighterHandControl : public PickUpItemControl {
public:
    /// Holds nothing.
    bool IsFree() const override { return pickedItem == nullptr; }
    /// Also finds the fist among the take-up point's children (logged when
    /// there is none) and activates it.
    void Initialize(ICharacterEntity& owner, engine::Rigidbody* takeUpPoint,
                    engine::ConfigurableJoint* joint,
                    Items::ConfigurableJointInstaller* jointInstaller) override;
    /// Also switches the fist back on.
    bool TryDropItem() override;
    /// First the fist goes off and the take-up point gets an upward impulse
    /// of 1 N s.
    void CreateConfigurationJoint(IPickableItemController& pickableItem,
                                  ItemPickablePart itemRigidbody,
                                  bool isCharacterPickable) override;

    /// The fist hurts, acting for the hand's fighter without throw damage.
    void ActivateHandDamageDealer();
    /// The fist stops hurting (keeping its fighter) and the fighter's attack stops.
    void DeactivateHandDamageDealer();
    /// The fist's throw power (0..1): how far a throw has been charged.
    void SetThrowPowerPercent(float throwMight);

    /// Null when the take-up point has no dealer.
    DamageDealerCollision* HandDamageDealer() const;
    bool IsHandActive() const { return isHandActive; }

private:
    engine::Ref<DamageDealerCollision> handDamageDealer;
    bool isHandActive = false;
};

}  // namespace Brawnex::Characters
