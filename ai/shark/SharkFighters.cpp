/*
 * Helpers through which the shark code looks at fighters and kills one. SharkFighters builds a
 * fresh list on each call, and FindNearestPlayer filters it down to the living. The squared
 * distance that search yields is in the form IsWithinBite expects, so no square root is needed
 * between them. KillFighterByBite checks neither reach nor angle; that is left to its caller.
 */
#include "ai/shark/SharkFighters.h"

#include <limits>

#include "ai/shark/SharkAnimationType.h"
#include "ai/shark/SharkParameters.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/contracts/components/ICharacterPickableComponent.h"
#include "services/audio/DeathSounds.h"

namespace Brawnex::AI {

using Characters::ICharacterEntity;

// The pointers are not owned. Empty references and a missing player are left out, so callers may
// dereference each entry.
std::vector<ICharacterEntity*> SharkFighters(IBattleService& battleService) {
    std::vector<ICharacterEntity*> fighters;
    for (const auto& other : battleService.OtherFighters())
        if (ICharacterEntity* fighter = other.get()) fighters.push_back(fighter);
    if (ICharacterEntity* player = battleService.PlayerFighter()) fighters.push_back(player);
    return fighters;
}

engine::Vector3 BodyPosition(const ICharacterEntity& entity) {
    if (engine::Rigidbody* body = entity.CharacterRigidbody()) return body->position();
    return entity.Position();
}

// Considers the computer fighters as well as the player's. One without a live component counts as
// not living. The comparison is strict, so at equal distances the earlier in the list wins, which
// puts the player's fighter last.
ICharacterEntity* FindNearestPlayer(IBattleService& battleService, const ICharacterEntity& shark,
                                    float& sqrDistance) {
    ICharacterEntity* nearest = nullptr;
    sqrDistance = std::numeric_limits<float>::max();
    const engine::Vector3 from = BodyPosition(shark);
    for (ICharacterEntity* fighter : SharkFighters(battleService)) {
        const Characters::ICharacterLiveComponent* live = fighter->CharacterLiveComponent();
        if (!live || !live->IsAlive()) continue;
        const float d = (BodyPosition(*fighter) - from).sqrMagnitude();
        if (d < sqrDistance) {
            sqrDistance = d;
            nearest = fighter;
        }
    }
    return nearest;
}

// Both limits are inclusive, and the reach is squared to match the argument. With AttackDistance
// 2, a fighter 2 m away gives 4 <= 4 and passes, while one at 2.1 m gives 4.41 and fails.
bool IsWithinBite(const SharkParameters& parameters, const ICharacterEntity& shark,
                  const engine::Vector3& direction, float sqrDistance) {
    return engine::Vector3::Angle(direction, shark.ForwardDirection()) <= parameters.AttackAngle &&
           sqrDistance <= parameters.AttackDistance * parameters.AttackDistance;
}

void KillFighterByBite(ICharacterEntity& shark, ICharacterEntity& fighter) {
    using Animation =
        Characters::ICharacterAnimationComponent<SharkAnimationType::Action, SharkAnimationType::Value>;
    // The cast yields null for a missing component or one with other animation types; the bite
    // then goes on without animation.
    if (auto* animation = dynamic_cast<Animation*>(shark.CharacterAnimationComponent()))
        animation->PlayAnimation(SharkAnimationType::Action::Attack, true);
    if (auto* conscious = fighter.CharacterConsciousEffectComponent()) conscious->SetUnconscious();
    if (auto* jaws = shark.CharacterPickUpComponent())
        if (const auto* pickable = fighter.CharacterPickableComponent())
            jaws->TryPickupItem(pickable->PickableItemController());
    // Does not depend on the pickup result: the fighter dies even when the jaws did not take it.
    if (auto* live = fighter.CharacterLiveComponent())
        live->TriggerDeath(Characters::DeathType::Type::SharkBite, DeathSounds::Blades);
}

}  // namespace Brawnex::AI
