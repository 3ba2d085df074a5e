#pragma once
// Drives a tick registry from the engine's phases, as a fighter's
// sub-container does: physics-step ticks in FixedUpdate, frame ticks in
// Update. Put it on any object of the test scene.

#include "engine/core/MonoBehaviour.h"
#include "engine/di/TickableManager.h"

namespace Brawnex::Characters::test {

class TickDriver : public engine::MonoBehaviour {
public:
    engine::TickableManager* ticks = nullptr;
    void FixedUpdate() override {
        if (ticks) ticks->FixedUpdate();
    }
    void Update() override {
        if (ticks) ticks->Update();
    }
};

}  // namespace Brawnex::Characters::test
