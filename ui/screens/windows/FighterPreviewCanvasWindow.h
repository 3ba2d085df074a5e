#pragma once
// The 3D fighter preview of the menu and the wardrobe. A window shown through the canvas service;
// its parts come with its screen.

#include "ui/framework/CanvasWindow.h"

namespace Brawnex::UI {

class FighterPreviewCanvasWindow : public CanvasWindow {};

}  // namespace Brawnex::UI
