#pragma once
// The battle HUD's drop button logic: whether the player's fighter holds
// something to drop, and the drop itself (after the button sound). The
// services are optional so that a scene without a battle still builds its
// windows. Main thread only.

#include "engine/di/Inject.h"
#include "engine/di/Optional.h"
#include "fighters/contracts/Fwd.h"
#include "services/battle/IBattleService.h"
#include "services/audio/SoundType.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class GameControlButtonsCanvasElementController final : public CanvasWindowElementController {
public:
    using SoundType = Audio::SoundType;
    using Inject = engine::InjectCtor<engine::Optional<IBattleService>,
                                      engine::Optional<Audio::IUiSoundManager<SoundType>>>;
    GameControlButtonsCanvasElementController(
        engine::Optional<IBattleService> battleService,
        engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager);

    /// The player's fighter; null without one.
    Characters::ICharacterEntity* PlayerCharacter() const;
    Characters::ICharacterPickUpComponent* PlayerCharacterPickUpComponent() const;
    /// Both: the player's fighter exists and holds an item.
    bool IsDropButtonActive() const { return PlayerHasActiveItem(); }
    bool PlayerHasActiveItem() const;

    /// The button sound, then the held item is dropped (not immediately).
    void OnPlayerDropItem();

private:
    engine::Optional<IBattleService> battleService;
    engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager;
};

}  // namespace Brawnex::UI
