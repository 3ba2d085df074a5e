#pragma once
// A result window's confetti: its particle systems, drawn in the canvas's
// order among the window's images, play when the window has shown and stop
// when it begins to hide.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/ConfettiCanvasElementController.h"

namespace Brawnex::UI {

class ConfettiCanvasElement : public CanvasWindowElement {
public:
    void ConstructConfettiController(ConfettiCanvasElementController& controller) {
        confettiController = &controller;
    }
    static constexpr auto InjectMethods =
        std::tuple{&ConfettiCanvasElement::ConstructConfettiController};

    void OnCanvasWindowShowEnd() override;
    void OnCanvasWindowHideBegin() override;

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("confettiParticles", confettiParticles);
    }

    std::vector<engine::Ref<engine::ParticleSystem>> confettiParticles;

private:
    ConfettiCanvasElementController* confettiController = nullptr;
};

}  // namespace Brawnex::UI
