/*
 * Decides which shark may go ashore and when. A granted TryThrowOnCoast raises the static coast
 * flag, and no further request succeeds until TryThrowSharkAtSea or a reset lowers it. Both calls
 * restart the clock of the instance they are made on, while the flag, the shark list and the
 * chosen point are common to all instances.
 */
#include "ai/shark/SharkCoordinator.h"

#include <limits>

#include "ai/shark/SharkFighters.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Brawnex::AI {

// The cooldown length is drawn once and kept; later only its start moves. With a draw of 10, an
// instance created at 50 s can first grant at 60 s.
SharkCoordinator::SharkCoordinator(const SharkParameters& parameters, IBattleService& battle,
                                   const Characters::IDataHoldable<SharkHolderData>& holder)
    : sharkParameters(parameters),
      lastThrowTime(engine::Time::time()),
      throwCooldown(engine::Random::Range(parameters.MinThrowTime, parameters.MaxThrowTime)),
      battleService(battle),
      sharkHolderData(holder.Data()) {}

void SharkCoordinator::RegisterShark(Characters::ICharacterEntity& shark) {
    sharks.emplace_back(&shark);
}

bool SharkCoordinator::TryThrowOnCoast(Characters::ICharacterEntity& shark) {
    // Tested first, so a request made while a shark is ashore cannot replace the point that shark
    // is heading for.
    if (isAnySharkOnCoast) return false;
    const float now = engine::Time::time();
    if (now - lastThrowTime < throwCooldown) return false;
    // Stored before the nearest-shark test, so a refused request still updates the shared point.
    SetBestThrowPoint(FindBestThrowPoint());
    if (&shark != FindBestSharkToThrow(BestThrowPoint())) return false;
    lastThrowTime = now;
    isAnySharkOnCoast = true;
    return true;
}

bool SharkCoordinator::TryThrowSharkAtSea(Characters::ICharacterEntity&) {
    if (!isAnySharkOnCoast) return false;
    lastThrowTime = engine::Time::time();
    isAnySharkOnCoast = false;
    return true;
}

// The static data outlives every instance, so it has to be cleared explicitly.
void SharkCoordinator::Deinitiliaze() {
    bestThrowPoint = nullptr;
    sharks = {};
    isAnySharkOnCoast = false;
}

// Compares every point with every fighter by squared distance. Without fighters the result is null
// as well, and the request is then refused.
engine::Transform* SharkCoordinator::FindBestThrowPoint() const {
    const auto fighters = SharkFighters(battleService);
    engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& pointRef : sharkHolderData.ThrowPoints()) {
        engine::Transform* point = pointRef.get();
        if (!point) continue;
        for (Characters::ICharacterEntity* fighter : fighters) {
            const float d = (point->position() - BodyPosition(*fighter)).sqrMagnitude();
            if (d < bestDistance) {
                bestDistance = d;
                best = point;
            }
        }
    }
    return best;
}

Characters::ICharacterEntity* SharkCoordinator::FindBestSharkToThrow(
    const engine::Transform* throwPoint) {
    if (!throwPoint) return nullptr;
    Characters::ICharacterEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& sharkRef : sharks) {
        Characters::ICharacterEntity* shark = sharkRef.get();
        if (!shark) continue;
        const float d = (throwPoint->position() - BodyPosition(*shark)).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = shark;
        }
    }
    return best;
}

}  // namespace Brawnex::AI
