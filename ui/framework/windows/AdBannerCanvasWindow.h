#pragma once
// The advertising banner strip. A window shown through the canvas service; its parts come with its
// screen.

#include "ui/framework/CanvasWindow.h"

namespace Brawnex::UI {

class AdBannerCanvasWindow : public CanvasWindow {};

}  // namespace Brawnex::UI
