#pragma once
// The match search. A window shown through the canvas service; its parts come with its screen.

#include "ui/framework/CanvasWindow.h"

namespace Brawnex::UI {

class WaitingForPlayersCanvasWindow : public CanvasWindow {};

}  // namespace Brawnex::UI
