#pragma once
// The logic of the pre-battle countdown window: while the countdown shows,
// the battle is paused (LoadingFighters) and the battle HUD hidden; once the
// countdown window has hidden itself, the battle continues and the HUD
// shows. The window's part calls PauseBattle when the window begins to show
// and UnpauseBattle when it has hidden; the countdown animation's events play
// the step and final sounds. The HUD is shown and hidden directly, so the
// window stack (and ActiveWindow, the countdown) stays as it is.
//
// Made by the canvas service. The battle service and the sounds are optional
// so that a scene composed without a battle still builds its windows; the
// calls that need a missing one log and skip. Main thread only.

#include "engine/di/Optional.h"
#include "services/audio/SoundType.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class StartBattleTimerCanvasWindowElementController final : public CanvasWindowElementController {
public:
    using SoundType = Audio::SoundType;

    void Construct(ICanvasService& canvasService, engine::Optional<IBattleService> battleService,
                   engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager);

    void PauseBattle();
    void UnpauseBattle();
    void PlayTimerStepSound();
    void PlayTimerCompleteSound();

private:
    void PlaySound(SoundType soundType);

    ICanvasService* canvasService = nullptr;
    engine::Optional<IBattleService> battleService;
    engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager;
};

}  // namespace Brawnex::UI
