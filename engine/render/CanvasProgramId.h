#pragma once
// The canvas's material programs by number (CanvasProgram.h describes them);
// the number is what the front end's UI shader switches on.

#include <cstdint>

namespace engine {

enum class CanvasProgramId : uint8_t {
    Default = 0,  // texture times vertex colour
    RadialArc = 1,
    RadialProgress = 2,
    SlicedFill = 3,
    ScreenOverlay = 4,
    Chart = 5,
    Font = 6,
    // Built in, chosen by the canvas, not by materials.
    ParticleDisc = 7,
};

}  // namespace engine
