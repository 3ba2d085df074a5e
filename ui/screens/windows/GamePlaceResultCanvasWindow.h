#pragma once
// The places of a finished match. A window shown through the canvas service; its parts come with
// its screen.

#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class GamePlaceResultCanvasWindow : public AnimatedCanvasWindow {};

}  // namespace Brawnex::UI
