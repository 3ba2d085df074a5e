#pragma once
// The main menu; the default window at start-up. A window shown through the canvas service; its
// parts come with its screen.

#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class MainMenuCanvasWindow : public AnimatedCanvasWindow {};

}  // namespace Brawnex::UI
