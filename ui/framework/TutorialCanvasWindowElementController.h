#pragma once
// Turns a tutorial message key into its text in the current language, for
// the tutorial video popup.

#include <string>

#include "ui/framework/CanvasWindowElementController.h"

namespace Brawnex::UI {

class TutorialCanvasWindowElementController : public CanvasWindowElementController {
public:
    /// True with the key's translation; an empty key gives false and no text.
    bool GetTutorialMessage(const std::string& messageKey, std::string& resultMessage) const;
};

}  // namespace Brawnex::UI
