#pragma once
// The store of currency packs and roulettes. A window shown through the canvas service; its parts
// come with its screen.

#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class StoreCanvasWindow : public AnimatedCanvasWindow {};

}  // namespace Brawnex::UI
