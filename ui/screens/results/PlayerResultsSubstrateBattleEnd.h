#pragma once
// The standings row of the victory and defeat windows: kills, and the cups
// the place earns, drawn with the plus or the minus material by sign.

#include <memory>

#include "engine/render/Material.h"
#include "ui/screens/results/PlayerResultsSubstrate.h"

namespace Brawnex::UI {

class PlayerResultsSubstrateBattleEnd final : public PlayerResultsSubstrate {
public:
    void UpdateKills(int kills) override;
    /// `scoreReceived` is not shown.
    void UpdateScore(int score, int scoreReceived) override;

    template <class V>
    void Fields(V& v) {
        PlayerResultsSubstrate::Fields(v);
        v("killsCounter", killsCounter);
        v("scoreCounter", scoreCounter);
        v("scoreTextPlusMaterial", scoreTextPlusMaterial);
        v("scoreTextMinMaterial", scoreTextMinMaterial);
    }

    engine::Ref<engine::Text> killsCounter;
    engine::Ref<engine::Text> scoreCounter;
    std::shared_ptr<engine::Material> scoreTextPlusMaterial;
    std::shared_ptr<engine::Material> scoreTextMinMaterial;
};

}  // namespace Brawnex::UI
