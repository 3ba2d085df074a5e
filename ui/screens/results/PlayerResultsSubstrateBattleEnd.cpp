/*
 * Shows a row's kills and score in text counters that may be unset, and picks the score's font
 * material by its sign.
 */
#include "ui/screens/results/PlayerResultsSubstrateBattleEnd.h"

namespace Brawnex::UI {

void PlayerResultsSubstrateBattleEnd::UpdateKills(int kills) {
    if (killsCounter) killsCounter->SetText(std::to_string(kills));
}

void PlayerResultsSubstrateBattleEnd::UpdateScore(int score, int /*scoreReceived*/) {
    if (!scoreCounter) return;
    scoreCounter->SetText(std::to_string(score));
    // Zero counts as plus: 0 and 5 take the plus material, -3 the minus one.
    const std::shared_ptr<engine::Material>& material =
        score < 0 ? scoreTextMinMaterial : scoreTextPlusMaterial;
    if (material) scoreCounter->SetFontSharedMaterial(material);
}

}  // namespace Brawnex::UI
