#pragma once
// The result between two stages of a match. A window shown through the canvas service; its parts
// come with its screen.

#include "ui/framework/windows/GameResultCanvasWindow.h"

namespace Brawnex::UI {

class IntermediateCanvasWindow : public GameResultCanvasWindow {};

}  // namespace Brawnex::UI
