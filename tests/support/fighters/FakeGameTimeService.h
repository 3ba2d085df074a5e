#pragma once
// A game time service that counts the slow-motion effects it is asked for
// and keeps a time scale of its own (the engine's is left alone).

#include "services/time/IGameTimeService.h"

namespace Brawnex::Characters::test {

struct FakeGameTimeService : Services::IGameTimeService {
    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float value) override { timeScale = value; }
    void PlaySlowMoEffect() override { ++slowMoEffects; }

    float timeScale = 1;
    int slowMoEffects = 0;
};

}  // namespace Brawnex::Characters::test
