/*
 * Keeps a lit count against a players count and mirrors both in the icon row and the text. A reset
 * must come before lighting, since with a players count of zero ActivateIcon does nothing.
 */
#include "ui/screens/battle/LoadingFighterIconContainerVisual.h"

#include <string>

#include "engine/core/GameObject.h"

namespace Brawnex::UI {

void LoadingFighterIconContainerVisual::SetPlayersCountAndReInitializeContainer(int count) {
    playersCount = count;
    for (size_t i = 0; i < fighterIcons.size(); ++i) {
        LoadingFighterIconController* icon = fighterIcons[i].get();
        if (!icon) continue;
        icon->gameObject()->SetActive(static_cast<int>(i) < count);
        // Hidden slots are unlit too, so none is still lit when a later, larger count shows it.
        icon->SetIconStatus(false);
    }
    activatedIconsCounter = 0;
    UpdateText();
}

void LoadingFighterIconContainerVisual::ActivateIcon() {
    if (activatedIconsCounter >= playersCount) return;
    // The counter may pass the last slot: with 8 players and 6 slots the text still reaches "8/8".
    if (activatedIconsCounter < static_cast<int>(fighterIcons.size()))
        if (LoadingFighterIconController* icon = fighterIcons[activatedIconsCounter].get())
            icon->SetIconStatus(true);
    ++activatedIconsCounter;
    UpdateText();
}

void LoadingFighterIconContainerVisual::UpdateText() {
    if (engine::Text* text = countFightersText.get())
        text->SetText(std::to_string(activatedIconsCounter) + "/" + std::to_string(playersCount));
}

}  // namespace Brawnex::UI
