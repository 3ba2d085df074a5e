#pragma once
// Registers the battle's records (battle options, intermediate data, the
// stage-count A/B parameters it reads, the player's statistics record) and
// the match reward settings assets with the type registry.

namespace Brawnex {

void RegisterBattleTypes();

}  // namespace Brawnex
