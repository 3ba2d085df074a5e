#pragma once
// The base of every popup: a scene object inside a window part that opens
// over its window's dimming overlay (a click on the overlay closes it) with a
// scale-and-fade sequence, 0.1 s after the overlay, and closes on its close
// button. Its buttons are off while the sequence plays. Delays and sequences
// ignore the time scale. The popups part of the window calls Initialize.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "services/audio/SoundType.h"
#include "ui/screens/main_menu/PopupStepData.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class BlackoutCanvasWindowElement;
class ICanvasService;

class PopupWindowController : public engine::MonoBehaviour {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    void Construct(ICanvasService& canvasService, UiSoundManager& uiSoundManager);

    /// The overlay the popup opens over: the main menu's.
    virtual BlackoutCanvasWindowElement* blackoutCanvasWindowElement() const;
    /// Wires the close button and switches the popup off.
    virtual void Initialize();
    virtual void OpenPopup();
    virtual void ClosePopup();
    virtual void OnClosePopupButtonAction();
    virtual void SetButtonsStatus(bool isInteractable);
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("closePopupButton", closePopupButton);
        v("delayOpenDuration", delayOpenDuration);
        v("popupTransform", popupTransform);
        v("canvasGroup", canvasGroup);
        v("startStepData", startStepData);
        v("middleStepDatas", middleStepDatas);
    }

    engine::Ref<engine::Button> closePopupButton;
    /// s between the overlay and the popup.
    float delayOpenDuration = 0.1f;
    engine::Ref<engine::Transform> popupTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    PopupStepData startStepData{0.6f, 0.0f};
    std::vector<PopupStepData> middleStepDatas;

protected:
    void PlaySequenceOpenAnimation();
    /// The click handler of a button, removed again when the popup goes.
    void Wire(engine::Button* button, std::function<void()> handler);
    void PlayButtonSound();

    ICanvasService* canvasService = nullptr;
    UiSoundManager* uiSoundManager = nullptr;
    engine::Sequence animationSequence;

private:
    void KillSequence();

    engine::Tween openDelay_;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> wired_;
};

}  // namespace Brawnex::UI
