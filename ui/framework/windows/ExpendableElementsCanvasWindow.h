#pragma once
// The currency fly-in over the menu, league, shop, store and roulette screens. A window shown
// through the canvas service; its parts come with its screen.

#include "ui/framework/CanvasWindow.h"

namespace Brawnex::UI {

class ExpendableElementsCanvasWindow : public CanvasWindow {};

}  // namespace Brawnex::UI
