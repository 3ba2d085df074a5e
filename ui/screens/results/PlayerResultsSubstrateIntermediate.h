#pragma once
// The standings row of the window between two stages: the running total and,
// beside it, this stage's score in the colour of the row's place.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "ui/screens/results/PlayerResultsSubstrate.h"

namespace Brawnex::UI {

class PlayerResultsSubstrateIntermediate final : public PlayerResultsSubstrate {
public:
    /// Kills are not shown between stages.
    void UpdateKills(int /*kills*/) override {}
    void UpdateScore(int score, int scoreReceived) override;

    template <class V>
    void Fields(V& v) {
        PlayerResultsSubstrate::Fields(v);
        v("scoreCounter", scoreCounter);
        v("scoreReceivedCounter", scoreReceivedCounter);
        v("scoreReceivedTemplate", scoreReceivedTemplate);
        v("scoreReceivedColors", scoreReceivedColors);
    }

    engine::Ref<engine::Text> scoreCounter;
    engine::Ref<engine::Text> scoreReceivedCounter;
    /// One placeholder: this stage's score.
    std::string scoreReceivedTemplate = "+{0}";
    /// By place, first place first; the last serves the places beyond.
    std::vector<engine::Color> scoreReceivedColors;
};

}  // namespace Brawnex::UI
