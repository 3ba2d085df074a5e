#pragma once
// The weapon shop. A window shown through the canvas service; its parts come with its screen.

#include "ui/framework/windows/ShopCanvasWindow.h"

namespace Brawnex::UI {

class WeaponStockCanvasWindow : public ShopCanvasWindow {};

}  // namespace Brawnex::UI
