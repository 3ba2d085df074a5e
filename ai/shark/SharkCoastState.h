#pragma once
// SharkCoastState: what the shark's two states ashore share (the chase and
// the way back): the hop-aim distances, the bite, the constraint flags saved
// when the state begins (on the ground the horizontal position is locked
// too, so the body cannot slide), the turn only in the air, the fall of a
// shark that is neither hopping nor on the ground, and the hop itself.
//
// Main thread.

#include "ai/shark/SharkCoordinator.h"
#include "ai/shark/SharkParameters.h"
#include "ai/states/AiCharacterBaseLogicState.h"
#include "engine/physics/PhysicsEnums.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::AI {

class SharkCoastState : public Characters::AiCharacterBaseLogicState {
public:
    static constexpr float POINT_REACHED_DISTANCE = 0.4f;

    SharkCoastState(Characters::ICharacterEntity& shark,
                    const Characters::AiInputParameters& aiInputParameters,
                    const SharkParameters& sharkParameters, IBattleService& battleService);

    /// Saves the constraint flags and starts the wait for the first hop.
    void OnStateBegin() override;
    /// Both multipliers back to 1, the saved flags restored.
    void OnStateEnd() override;

protected:
    /// The bite on `fighter` at squared distance `s` in direction `d`:
    /// within the angle and reach the shark lunges (true), and strictly
    /// within KillDistance it kills. `turn`: it also turns first.
    bool TryBite(Characters::ICharacterEntity& fighter, float s, const engine::Vector3& d,
                 bool turn, bool& killed);
    /// Flying: the fly rotation multiplier, a turn towards `d` and the saved
    /// flags; on the ground: no turning and the flags plus the x, z locks.
    void SteerByGround(const engine::Vector3& d);
    /// A shark neither hopping nor on the ground falls (`times` the down vector).
    void FallWhenAir(float times);
    /// Hops to `target` placed on the navigation mesh, unless the last hop
    /// or bite was less than DelayBeforeJump ago. True when it hopped.
    bool TryHop(const engine::Vector3& target);
    bool IsHopping() const;

    const SharkParameters& sharkParameters;
    IBattleService& battleService;
    float distanceToJump;
    float sqrDistanceToJump;
    float sqrDistanceToAttack;
    float lastJumpTime = 0;
    engine::RigidbodyConstraints rigidbodyConstraints = engine::RigidbodyConstraints::None;
};

}  // namespace Brawnex::AI
