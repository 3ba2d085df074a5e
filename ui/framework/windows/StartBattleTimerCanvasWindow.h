#pragma once
// The countdown before a battle starts. A window shown through the canvas service; its parts come
// with its screen.

#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class StartBattleTimerCanvasWindow : public AnimatedCanvasWindow {};

}  // namespace Brawnex::UI
