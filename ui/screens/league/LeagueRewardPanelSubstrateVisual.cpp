/*
 * Picks a league's sprite pair first and then swaps the background image between its two sprites,
 * so SetPanelLeagueType has to succeed before SetPanelVisualActiveStatus has any effect.
 */
#include "ui/screens/league/LeagueRewardPanelSubstrateVisual.h"

#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::UI {

void LeagueRewardPanelSubstrateVisual::SetPanelLeagueType(League::LeagueType::Type type) {
    LeaguePanelSprites sprites;
    if (!spritesInfo.TryGetValue(type, sprites)) {
        // Forgets the previous league's pair, so later status calls leave the image unchanged
        // instead of using the wrong league's sprites.
        currentSprites.reset();
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Not found panel type {0}. Check panel information!", engine::EnumName(type)));
        return;
    }
    // Stores a separate copy, so later changes to spritesInfo show only after another
    // SetPanelLeagueType.
    currentSprites = std::make_shared<LeaguePanelSprites>(sprites);
}

void LeagueRewardPanelSubstrateVisual::SetPanelVisualActiveStatus(bool isActive) {
    if (!currentSprites) return;
    if (engine::Image* image = substrateImage.get())
        if (const std::string& name =
                isActive ? currentSprites->activePanel : currentSprites->deactivePanel;
            !name.empty())
            image->SetSprite(name);
}

}  // namespace Brawnex::UI
