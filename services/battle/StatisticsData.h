#pragma once
// The player's win and loss counts, kept from one run of the game to the next
// (saved under "Brawnex.StatisticsData").

namespace Brawnex {

struct StatisticsData {
    int winStreak = 0;
    int loseStreak = 0;
    int totalWins = 0;
    int totalLoses = 0;

    template <class V>
    void Fields(V& v) {
        v("winStreak", winStreak);
        v("loseStreak", loseStreak);
        v("totalWins", totalWins);
        v("totalLoses", totalLoses);
    }
};

}  // namespace Brawnex
