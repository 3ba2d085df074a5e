#pragma once
// Registers the battle's records (battle options, intermediate data and the
// stage-count A/B parameters it reads) with the type registry.

namespace Brawnex {

void RegisterBattleTypes();

}  // namespace Brawnex
