/*
 * Shows the running total and the stage's score independently, so a row without one counter still
 * fills the other.
 */
#include "ui/screens/results/PlayerResultsSubstrateIntermediate.h"

#include <algorithm>

#include "library/extensions/Extensions.h"

namespace Brawnex::UI {

void PlayerResultsSubstrateIntermediate::UpdateScore(int score, int scoreReceived) {
    if (scoreCounter) scoreCounter->SetText(std::to_string(score));
    if (!scoreReceivedCounter) return;
    scoreReceivedCounter->SetText(
        Module::General::SafeStringFormat(scoreReceivedTemplate, std::to_string(scoreReceived)));
    // With no colours `last` would be -1, an invalid upper bound for the clamp.
    if (scoreReceivedColors.empty()) return;
    const int last = static_cast<int>(scoreReceivedColors.size()) - 1;
    // With three colours, place 2 gives index 1, place 5 clamps to 2 and place 0 clamps to 0.
    scoreReceivedCounter->SetColor(scoreReceivedColors[std::clamp(place - 1, 0, last)]);
}

}  // namespace Brawnex::UI
