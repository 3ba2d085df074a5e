/*
 * Finds the closest conscious opponent with a linear scan over a list that is copied from the
 * battle service once. Until both a player and at least one other fighter exist, a call returns
 * null and the next one tries again. Positions and consciousness are read afresh on every call;
 * only the list is fixed.
 */
#include "fighters/attack/NearestAttackTargetSearch.h"

#include <limits>

#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"

namespace Brawnex::Characters {

ICharacterEntity* NearestAttackTargetSearch::FindNearest(const ICharacterEntity& searcher) {
    if (!hasPlayersList) {
        ICharacterEntity* player = battleService.PlayerFighter();
        const auto& others = battleService.OtherFighters();
        // An empty roster is one not filled yet: fixing the list now would
        // leave the player without opponents for the rest of its life.
        if (!player || others.empty()) return nullptr;
        allPlayers = others;
        allPlayers.emplace_back(player);
        hasPlayersList = true;
    }
    engine::Rigidbody* own = searcher.CharacterRigidbody();
    if (!own) return nullptr;
    const engine::Vector3 position = own->transform()->position();
    ICharacterEntity* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& ref : allPlayers) {
        ICharacterEntity* fighter = ref.get();
        if (!fighter || fighter == &searcher) continue;
        const ICharacterConsciousEffectComponent* conscious =
            fighter->CharacterConsciousEffectComponent();
        if (!conscious || !conscious->IsConscious()) continue;
        engine::Rigidbody* body = fighter->CharacterRigidbody();
        if (!body) continue;
        // Squared distances order the same way as real ones and need no square root: an offset of
        // (3, 0, 4) gives 25 for a distance of 5.
        const float distance = (body->transform()->position() - position).sqrMagnitude();
        // The comparison is strict, so on a tie the earlier entry wins, and the player, being
        // last, loses ties.
        if (distance < best) {
            best = distance;
            nearest = fighter;
        }
    }
    return nearest;
}

}  // namespace Brawnex::Characters
