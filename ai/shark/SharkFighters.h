#pragma once
// What the shark's coordinator and states share about the fighters: the
// battle's fighters (the computer ones, then the player's; dead ones
// included), positions by main rigid body, the nearest living fighter, and
// the bite that kills.

#include <vector>

#include "engine/math/Vector3.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::AI {

struct SharkParameters;

/// The other fighters, then the player's fighter; dead ones included.
std::vector<Characters::ICharacterEntity*> SharkFighters(IBattleService& battleService);
/// The position of the entity's main rigid body (its cached position without one).
engine::Vector3 BodyPosition(const Characters::ICharacterEntity& entity);
/// The first living fighter at the smallest squared distance from `shark`;
/// null, with the largest float as the distance, when none lives.
Characters::ICharacterEntity* FindNearestPlayer(IBattleService& battleService,
                                                const Characters::ICharacterEntity& shark,
                                                float& sqrDistance);
/// Whether a fighter at squared distance `sqrDistance` in direction
/// `direction` (unit) is within the bite: angle to the shark's forward at most
/// AttackAngle and at most AttackDistance away.
bool IsWithinBite(const SharkParameters& parameters, const Characters::ICharacterEntity& shark,
                  const engine::Vector3& direction, float sqrDistance);
/// The kill: the bite animation, the fighter knocked out, taken into the
/// jaws when in their reach, and its shark-bite death.
void KillFighterByBite(Characters::ICharacterEntity& shark, Characters::ICharacterEntity& fighter);

}  // namespace Brawnex::AI
