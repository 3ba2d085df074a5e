/*
 * Grants the tutorial reward once per showing and leads back to the main menu. canClick carries
 * the state: Show clears it and sets it again when the base show reports completion, and
 * CompleteLevel needs it set and clears it. The sound, currency and scene services are optional,
 * and the step of one that is missing is skipped.
 */
#include "ui/screens/windows/VictoryTutorialCanvasWindow.h"

#include <utility>

#include "library/extensions/Extensions.h"
#include "ui/framework/ITransitionController.h"
#include "ui/framework/TransitionOverlayCanvasWindowElementController.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::UI {

void VictoryTutorialCanvasWindow::Construct(
    ICanvasService& canvasService,
    engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager,
    engine::Optional<Currency::ICurrencyService> currencyService,
    engine::Optional<VictoryTutorialCanvasWindowElementControl> elementControl) {
    this->canvasService = &canvasService;
    this->uiSoundManager = std::move(uiSoundManager);
    this->currencyService = std::move(currencyService);
    this->elementControl = std::move(elementControl);
}

void VictoryTutorialCanvasWindow::Awake() {
    if (engine::Button* button = tapButton.get())
        button->onClick.AddListener([this] { CompleteLevel(); });
}

void VictoryTutorialCanvasWindow::Show(bool immediately, Callback callback) {
    canClick = false;
    AnimatedCanvasWindow::Show(immediately, [this, cb = std::move(callback)] {
        // The caller's callback runs first, so a tap handled inside it is still ignored.
        if (cb) cb();
        canClick = true;
    });
    PlaySound(SoundType::WinSound);
    // With the defaults, 300 in the form +{0} gives the line +300.
    if (engine::Text* text = rewardText.get())
        text->SetText(Module::General::SafeStringFormat(rewardMessageForm, rewardCups));
}

void VictoryTutorialCanvasWindow::CompleteLevel() {
    if (!canClick) return;
    // Cleared before the reward is granted, so a second tap cannot add the gems again or start
    // another transition.
    canClick = false;
    if (currencyService)
        currencyService->AddCurrencyValue(
            {{Currency::CurrencyType::Gems, static_cast<float>(rewardCups)}});
    PlaySound(SoundType::GemsSound);
    if (elementControl) elementControl->UnloadScene();
    ITransitionController* transitions =
        canvasService ? canvasService->TransitionController() : nullptr;
    if (transitions)
        transitions->PlayTransition<TransitionOverlayCanvasWindowElementController,
                                    VictoryTutorialCanvasWindow, MainMenuCanvasWindow>(true, true);
}

void VictoryTutorialCanvasWindow::PlaySound(SoundType soundType) {
    if (uiSoundManager) uiSoundManager->PlaySound(soundType, false);
}

}  // namespace Brawnex::UI
