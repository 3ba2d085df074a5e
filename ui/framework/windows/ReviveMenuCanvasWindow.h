#pragma once
// The revive offer after the player's death. A window shown through the canvas service; its parts
// come with its screen.

#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class ReviveMenuCanvasWindow : public AnimatedCanvasWindow {};

}  // namespace Brawnex::UI
