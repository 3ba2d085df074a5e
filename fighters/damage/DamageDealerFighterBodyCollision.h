#pragma once
// DamageDealerFighterBodyCollision: the dealer on a fighter's own body parts
// (the owner). It acts for whoever carries or threw the knocked-out owner and
// deals damage only while the owner is knocked out and off the ground; it
// never hits the carrier or the owner, and switches itself off (forgetting
// the carrier) when the owner wakes up.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "fighters/damage/DamageDealerCollision.h"

namespace Brawnex::Characters {

class CharacterControl;
class ICharacterConsciousEffectComponent;

class DamageDealerFighterBodyCollision final : public DamageDealerCollision {
public:
    CharacterControl* FighterCharacterOwnerControl() const {
        return fighterCharacterOwnerControl.get();
    }

    /// Only while the owner is not conscious and not on the ground.
    bool IsDamageAvailable() const override;
    /// The carrier's and the owner's own getters.
    bool IsWrongAttackTarget(const DamageGetterCollision& getter) const override;

    engine::Ref<CharacterControl> fighterCharacterOwnerControl;

    template <class V>
    void Fields(V& v) {
        DamageDealerCollision::Fields(v);
        v("fighterCharacterOwnerControl", fighterCharacterOwnerControl);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnOwnerConscious();

    /// The component subscribed to (a swap may replace the owner's).
    ICharacterConsciousEffectComponent* subscribedConscious = nullptr;
    engine::EventHandle consciousHandle;
};

}  // namespace Brawnex::Characters
