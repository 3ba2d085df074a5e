#pragma once
// Drives a tickable manager's frame tickables in the engine's frame phase, as
// a fighter's sub-container does for its components.

#include "engine/core/MonoBehaviour.h"
#include "engine/di/TickableManager.h"

namespace Brawnex::Characters::test {

class FrameTicker : public engine::MonoBehaviour {
public:
    engine::TickableManager* ticks = nullptr;
    void Update() override {
        if (ticks) ticks->Update();
    }
};

}  // namespace Brawnex::Characters::test
