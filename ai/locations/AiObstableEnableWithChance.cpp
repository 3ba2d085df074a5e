/*
 * Checks every frame but does nothing until the cooldown has run out; then it re-enables the
 * obstacle, gathers the fighters afresh and lets the first one in range decide by a random draw.
 * Only such a decision restarts the cooldown, so with nobody near the search repeats each frame.
 */
#include "ai/locations/AiObstableEnableWithChance.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "services/battle/IBattleService.h"
#include "services/scene/RandomEvent.h"

namespace Brawnex::Characters {

void AiObstableEnableWithChance::Construct(std::shared_ptr<IBattleService> service) {
    battleService = std::move(service);
}

void AiObstableEnableWithChance::Update() {
    const float now = engine::Time::time();
    // With a cooldown of 5, a decision at time 12 blocks further ones until 17.
    if (now - cooldownTime < cooldown) return;
    if (engine::GameObject* o = obstacle.get()) o->SetActive(true);
    players.clear();
    if (battleService) {
        for (const auto& other : battleService->OtherFighters()) players.push_back(other.get());
        // Added last, so another fighter in range takes the draw before the player.
        players.push_back(battleService->PlayerFighter());
    }
    const engine::Vector3 own = transform()->position();
    for (ICharacterEntity* player : players) {
        if (!player) continue;
        const engine::Rigidbody* body = player->CharacterRigidbody();
        if (!body) continue;
        if ((body->transform()->position() - own).sqrMagnitude() >=
            interactDistance * interactDistance)
            continue;
        if (RandomEvent::GetRandomEvent(disableObstacleProbability))
            if (engine::GameObject* o = obstacle.get()) o->SetActive(false);
        // Restarted whatever the draw gave; otherwise a fighter standing near would draw again
        // every frame until it succeeded.
        cooldownTime = now;
        break;
    }
}

}  // namespace Brawnex::Characters
