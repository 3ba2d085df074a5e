#pragma once
// The base of the battle result windows (victory, defeat, intermediate). A window shown through the
// canvas service; its parts come with its screen.

#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class GameResultCanvasWindow : public AnimatedCanvasWindow {};

}  // namespace Brawnex::UI
