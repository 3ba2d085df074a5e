#pragma once
// The roulette. A window shown through the canvas service; its parts come with its screen.

#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class RouletteCanvasWindow : public AnimatedCanvasWindow {};

}  // namespace Brawnex::UI
