#pragma once
// A battle service whose state a test sets: running or not, paused or not,
// and the battle's context (its fight style).

#include "services/battle/BattleContext.h"
#include "tests/support/fighters/NullBattleService.h"

namespace Brawnex::Characters::test {

class ScriptedBattleService : public NullBattleService {
public:
    IBattleContext* BattleContext() const override { return isBattle ? &context : nullptr; }
    bool IsBattle() const override { return isBattle; }
    bool IsBattlePaused() const override { return isPaused; }

    bool isBattle = true;
    bool isPaused = false;
    mutable Brawnex::BattleContext context;
};

}  // namespace Brawnex::Characters::test
