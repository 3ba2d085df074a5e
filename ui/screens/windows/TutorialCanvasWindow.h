#pragma once
// The tutorial's hints over the battle. A window shown through the canvas service; its parts come
// with its screen.

#include "ui/framework/CanvasWindow.h"

namespace Brawnex::UI {

class TutorialCanvasWindow : public CanvasWindow {};

}  // namespace Brawnex::UI
