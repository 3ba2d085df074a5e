/*
 * Looks up the text for a tutorial message key in the localization manager.
 */
#include "ui/framework/TutorialCanvasWindowElementController.h"

#include "engine/localization/LocalizationManager.h"

namespace Brawnex::UI {

bool TutorialCanvasWindowElementController::GetTutorialMessage(const std::string& messageKey,
                                                              std::string& resultMessage) const {
    // Clearing the result keeps a reused string from showing the previous message.
    if (messageKey.empty()) {
        resultMessage.clear();
        return false;
    }
    resultMessage = engine::LocalizationManager::Get().GetTranslation(messageKey);
    // True means only that the key wasn't empty, not that a translation was found.
    return true;
}

}  // namespace Brawnex::UI
