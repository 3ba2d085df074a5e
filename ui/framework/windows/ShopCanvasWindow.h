#pragma once
// The base of the shop windows (wardrobe, weapon stock). A window shown through the canvas service;
// its parts come with its screen.

#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class ShopCanvasWindow : public AnimatedCanvasWindow {};

}  // namespace Brawnex::UI
