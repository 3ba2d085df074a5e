/*
 * Draws one localization key from a list and returns its translation.
 */
#include "ui/framework/HintCanvasElementController.h"

#include "engine/core/Random.h"
#include "engine/localization/LocalizationManager.h"

namespace Brawnex::UI {

std::string HintCanvasElementController::GetRandomizeHint(
    const std::vector<std::string>& hintLocKeys) const {
    // Keeps an empty list away from the draw below, where no index would be valid.
    if (hintLocKeys.empty()) return {};
    const int index = engine::Random::Range(0, static_cast<int>(hintLocKeys.size()));
    return engine::LocalizationManager::Get().GetTranslation(
        hintLocKeys[static_cast<size_t>(index)]);
}

}  // namespace Brawnex::UI
