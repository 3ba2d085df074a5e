#pragma once
// The league table and its rewards. A window shown through the canvas service; its parts come with
// its screen.

#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class LeagueCanvasWindow : public AnimatedCanvasWindow {};

}  // namespace Brawnex::UI
