#pragma once
// The skin shop. A window shown through the canvas service; its parts come with its screen.

#include "ui/framework/windows/ShopCanvasWindow.h"

namespace Brawnex::UI {

class WardrobeCanvasWindow : public ShopCanvasWindow {};

}  // namespace Brawnex::UI
