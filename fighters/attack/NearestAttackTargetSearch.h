#pragma once
// NearestAttackTargetSearch: how the player's attacks (the normal and the
// giant one) pick their target: the nearest conscious fighter other than the
// searcher, among the fighters of the battle's first full roster (fighters
// authorised later are never candidates). Each attack keeps its own search,
// and with it its own candidate list. Main thread only.

#include <vector>

#include "engine/core/Ref.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

class NearestAttackTargetSearch {
public:
    explicit NearestAttackTargetSearch(IBattleService& battleService)
        : battleService(battleService) {}

    /// The nearest conscious fighter to `searcher`'s main rigid body; null
    /// when there is none (or the searcher has no main rigid body).
    ICharacterEntity* FindNearest(const ICharacterEntity& searcher);

private:
    IBattleService& battleService;
    /// The other fighters, then the player's; made at the first search that
    /// finds a roster.
    std::vector<engine::Ref<ICharacterEntity>> allPlayers;
    bool hasPlayersList = false;
};

}  // namespace Brawnex::Characters
