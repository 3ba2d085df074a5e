#pragma once
// TossTrap: a toss pad. delayBeforeToss seconds after a fighter's main body
// enters it (a carried fighter is dropped by its carrier first), the fighter
// flies towards one of the landing points, drawn at random, with tossForce;
// unsleepDelay seconds after the entry (when above 0) its flight is stopped
// and control given back. Leaving before the toss cancels the toss, not the
// stop. It tosses whether enabled or not. Its timers ignore the time scale.
// Main thread only.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "world/traps/Trap.h"
#include "world/traps/detail/KeyedTweens.h"

namespace Brawnex::Traps {

class TossTrap final : public Trap {
public:
    TrapType TrapTypes() const override { return TrapType::Toss; }
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void OnCharacterTrapOut(Characters::CharacterControl& character) override;
    void OnItemTrapIn(Items::PickableItemController&) override {}
    void OnItemTrapOut(Items::PickableItemController&) override {}
    void OnInteractableObjectTrapIn(InteractableObjectElement&) override {}
    void OnInteractableObjectTrapOut(InteractableObjectElement&) override {}

    /// Replaces the base start step (the aiming point stays the trap's own);
    /// reports a pad without landing points (it then tosses nobody).
    void Start() override;
    void OnDestroy() override;

    /// Whether a toss, or a stop, is pending (or has run) for the fighter.
    bool IsTossPending(const Characters::CharacterControl& c) const {
        return flyDelayedTweens.Contains(c);
    }
    bool IsStopPending(const Characters::CharacterControl& c) const {
        return unsleepDelayedTweens.Contains(c);
    }

    template <class V>
    void Fields(V& v) {
        Trap::Fields(v);
        v("tossForce", tossForce);
        v("delayBeforeToss", delayBeforeToss);
        v("unsleepDelay", unsleepDelay);
        v("targetPointsTransforms", targetPointsTransforms);
    }

    /// The kick, a velocity change per kg of the main body (m/s).
    engine::Vector3 tossForce;
    /// Seconds between the entry and the toss.
    float delayBeforeToss = 0.0f;
    /// Seconds between the entry and the flight's stop; 0: the flight ends by itself.
    float unsleepDelay = 0.0f;
    std::vector<engine::Ref<engine::Transform>> targetPointsTransforms;

private:
    void Toss(Characters::CharacterControl& character);
    void StopToss(Characters::CharacterControl& character);

    detail::KeyedTweens<Characters::CharacterControl> flyDelayedTweens;
    detail::KeyedTweens<Characters::CharacterControl> unsleepDelayedTweens;
};

}  // namespace Brawnex::Traps
