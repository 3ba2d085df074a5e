#pragma once
// The defeat result. A window shown through the canvas service; its parts come with its screen.

#include "ui/framework/windows/GameResultCanvasWindow.h"

namespace Brawnex::UI {

class DefeatCanvasWindow : public GameResultCanvasWindow {};

}  // namespace Brawnex::UI
