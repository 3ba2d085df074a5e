#pragma once
// Which of the two store-rating requests have been made, kept under
// "Brawnex.UI.RateUsSaveData" so that each is made once per install.

namespace Brawnex::UI {

struct RateUsSaveData {
    /// The request after the first battles outside the tutorial was made.
    bool WasShownOnFirstFightsAfterTurorial = false;
    /// The Steel-league request was made, or a good rating was sent.
    bool WasShownOnFirstFightsIntoSteelLeague = false;

    template <class V>
    void Fields(V& v) {
        v("WasShownOnFirstFightsAfterTurorial", WasShownOnFirstFightsAfterTurorial);
        v("WasShownOnFirstFightsIntoSteelLeague", WasShownOnFirstFightsIntoSteelLeague);
    }
};

}  // namespace Brawnex::UI
