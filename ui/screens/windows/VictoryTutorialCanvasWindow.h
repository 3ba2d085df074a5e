#pragma once
// The result of the tutorial match. A window shown through the canvas service; its parts come with
// its screen.

#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class VictoryTutorialCanvasWindow : public AnimatedCanvasWindow {};

}  // namespace Brawnex::UI
