#pragma once
// The main menu's roulette button: while a free or an ad spin waits it plays
// its ready animation, shows the ready message and tints its two glows in
// the free or the ad colour; with no spin left it counts down to the end of
// the roulette timer ("hh:mm:ss", the hours within the day). A tap
// cross-fades to the store at its roulettes with the free roulette's popup.

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/audio/SoundType.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::Services {
class IPreferenceManager;
class RealtimeTimersControl;
class SerializableRealtimeTimer;
}  // namespace Brawnex::Services

namespace Brawnex::UI {

class ICanvasService;

class MainMenuRouletteButtonController : public engine::MonoBehaviour {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    void Construct(engine::Optional<ICanvasService> canvasService,
                   engine::Optional<Services::IPreferenceManager> preferenceManager,
                   engine::Optional<UiSoundManager> uiSoundManager,
                   engine::Optional<Services::RealtimeTimersControl> realtimeTimers);

    void OnEnable() override { UpdateVisual(); }
    void Update() override;
    void OnDestroy() override;

    /// The look from the saved spin counts.
    void UpdateVisual();
    void SetButtonInteractable(bool value);
    void OnRouletteButtonClick();
    /// A free or an ad spin is left.
    bool IsButtonActive() const { return isButtonActive; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("rouletteButton", rouletteButton);
        v("realtimeTimerKey", realtimeTimerKey);
        v("messageText", messageText);
        v("timerText", timerText);
        v("readyFreeText", readyFreeText);
        v("readyAdText", readyAdText);
        v("rouletteEffectRotation", rouletteEffectRotation);
        v("freeColor", freeColor);
        v("adColor", adColor);
        v("rouletteEffectScale", rouletteEffectScale);
        v("freeScaleColor", freeScaleColor);
        v("adScaleColor", adScaleColor);
        v("rouletteButtonAnimator", rouletteButtonAnimator);
        v("idleAnimationKey", idleAnimationKey);
        v("readyAnimationKey", readyAnimationKey);
    }

    engine::Ref<engine::Button> rouletteButton;
    std::string realtimeTimerKey = "roulettes_timer";
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> timerText;
    /// Localization terms of the ready message.
    std::string readyFreeText;
    std::string readyAdText;
    engine::Ref<engine::Image> rouletteEffectRotation;
    engine::Color freeColor{1, 1, 1, 1};
    engine::Color adColor{1, 1, 1, 1};
    engine::Ref<engine::Image> rouletteEffectScale;
    engine::Color freeScaleColor{1, 1, 1, 1};
    engine::Color adScaleColor{1, 1, 1, 1};
    engine::Ref<engine::Animator> rouletteButtonAnimator;
    std::string idleAnimationKey = "Idle";
    std::string readyAnimationKey = "Ready";

private:
    std::shared_ptr<ICanvasService> canvasService;
    std::shared_ptr<Services::IPreferenceManager> preferenceManager;
    std::shared_ptr<UiSoundManager> uiSoundManager;
    Services::SerializableRealtimeTimer* realtimeTimer = nullptr;
    bool isButtonActive = false;
    engine::EventHandle click_{};
    engine::EventHandle languageChange_{};
    bool constructed_ = false;
};

}  // namespace Brawnex::UI
