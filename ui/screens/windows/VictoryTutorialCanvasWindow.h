#pragma once
// The result of the tutorial match: plays the win sound and shows the reward
// line; once its show has completed a tap on its tap area grants rewardCups
// gems, leaves the arena (VictoryTutorialCanvasWindowElementControl) and
// returns to the main menu by an overlay transition. Only the first tap of a
// showing counts.

#include <string>

#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/audio/SoundType.h"
#include "services/economy/ICurrencyService.h"
#include "ui/framework/AnimatedCanvasWindow.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/results/VictoryTutorialCanvasWindowElementControl.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class VictoryTutorialCanvasWindow : public AnimatedCanvasWindow {
public:
    using SoundType = Audio::SoundType;

    void Construct(ICanvasService& canvasService,
                   engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager,
                   engine::Optional<Currency::ICurrencyService> currencyService,
                   engine::Optional<VictoryTutorialCanvasWindowElementControl> elementControl);

    void Awake() override;
    void Show(bool immediately, Callback callback = {}) override;
    /// The tap handler; nothing before the show has completed or after the first tap.
    void CompleteLevel();

    bool CanClick() const { return canClick; }

    template <class V>
    void Fields(V& v) {
        AnimatedCanvasWindow::Fields(v);
        v("rewardText", rewardText);
        v("rewardCups", rewardCups);
        v("rewardMessageForm", rewardMessageForm);
        v("tapButton", tapButton);
    }

    engine::Ref<engine::Text> rewardText;
    /// Granted as gems.
    int rewardCups = 300;
    /// The reward line, {0} the amount.
    std::string rewardMessageForm = "+{0}";
    /// The tap area.
    engine::Ref<engine::Button> tapButton;

private:
    void PlaySound(SoundType soundType);

    ICanvasService* canvasService = nullptr;
    engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager;
    engine::Optional<Currency::ICurrencyService> currencyService;
    engine::Optional<VictoryTutorialCanvasWindowElementControl> elementControl;
    bool canClick = false;
};

}  // namespace Brawnex::UI
