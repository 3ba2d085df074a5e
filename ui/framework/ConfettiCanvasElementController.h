#pragma once
// Starts and stops a result window's confetti particles. Made by the canvas
// service; its part calls it. Main thread only.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "ui/framework/CanvasWindowElementController.h"

namespace Brawnex::UI {

class ConfettiCanvasElementController : public CanvasWindowElementController {
public:
    using Particles = std::vector<engine::Ref<engine::ParticleSystem>>;

    void PlayConfetties(const Particles& particles) {
        for (const auto& system : particles)
            if (system) system->Play();
    }
    void StopConfetties(const Particles& particles) {
        for (const auto& system : particles)
            if (system) system->Stop();
    }
};

}  // namespace Brawnex::UI
