#pragma once
// The player's win and loss counts, kept from one run to the next under
// "Brawnex.StatisticsData". How a result changes them is the callers' choice.

namespace Brawnex {

struct StatisticsData {
    int winStreak = 0;
    int loseStreak = 0;
    int totalWins = 0;
    int totalLoses = 0;

    bool operator==(const StatisticsData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("winStreak", winStreak);
        v("loseStreak", loseStreak);
        v("totalWins", totalWins);
        v("totalLoses", totalLoses);
    }
};

}  // namespace Brawnex
