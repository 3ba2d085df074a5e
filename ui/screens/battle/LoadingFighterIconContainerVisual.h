#pragma once
// The match search's row of fighter icons under the "lit/total" counter:
// reset to a players count (the first `count` slots shown, all unlit), then
// lit one by one. A count above the number of slots is not supported (the
// extra fighters get no slot).

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/LoadingFighterIconController.h"

namespace Brawnex::UI {

class LoadingFighterIconContainerVisual : public engine::MonoBehaviour {
public:
    void SetPlayersCountAndReInitializeContainer(int count);
    /// Lights the next slot while fewer than the players count are lit.
    void ActivateIcon();
    /// "3/6": the lit count and the players count.
    void UpdateText();

    int PlayersCount() const { return playersCount; }
    int ActivatedIconsCounter() const { return activatedIconsCounter; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("fighterIcons", fighterIcons);
        v("countFightersText", countFightersText);
    }

    std::vector<engine::Ref<LoadingFighterIconController>> fighterIcons;
    engine::Ref<engine::Text> countFightersText;

private:
    int playersCount = 0;
    int activatedIconsCounter = 0;
};

}  // namespace Brawnex::UI
