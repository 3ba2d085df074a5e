/*
 * Shows a digit by looking up its rule and giving each segment the lit or the unlit material.
 */
#include "world/props/ScoreboardMatchNumberVisualController.h"

#include <algorithm>

namespace Brawnex::World {

void ScoreboardMatchNumberVisualController::UpdateNumberVisual(int number) {
    number = std::clamp(number, 0, 9);
    // lastNumber starts at -1, outside the clamped range, so the first call paints even for 0.
    // Clamping comes first, so 12 counts as a repeat while 9 is showing.
    if (number == lastNumber) return;
    lastNumber = number;
    std::vector<int> lit;
    numberRules.TryGetValue(number, lit);
    for (size_t i = 0; i < numberElements.size(); ++i) {
        engine::MeshRenderer* segment = numberElements[i].get();
        if (!segment) continue;
        const bool on = std::find(lit.begin(), lit.end(), static_cast<int>(i)) != lit.end();
        SetNumberElementColor(*segment, on);
    }
}

void ScoreboardMatchNumberVisualController::SetNumberElementColor(engine::MeshRenderer& segment,
                                                                  bool isLightOn) {
    segment.SetSharedMaterial(isLightOn ? lightOnMaterial : lightOffMaterial);
}

}  // namespace Brawnex::World
