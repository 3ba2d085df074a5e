#pragma once
// The battle HUD. A window shown through the canvas service; its parts come with its screen.

#include "ui/framework/CanvasWindow.h"

namespace Brawnex::UI {

class GameCanvasWindow : public CanvasWindow {};

}  // namespace Brawnex::UI
