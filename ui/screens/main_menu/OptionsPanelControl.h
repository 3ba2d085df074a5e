#pragma once
// The sliding gear panel, the options part's alternative to the popup: a tap
// on the gear slides the panel between its closed and open positions while
// the gear turns to rotationAngle; a tap during a slide turns it back from
// where it is. While open, a press outside the panel's click area closes it.
// The options part closes it at each show and when it locks the menu.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Optional.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "services/audio/SoundType.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class OptionsPanelControl : public engine::MonoBehaviour {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    /// Keeps the sound manager, then Initialize.
    void Construct(engine::Optional<UiSoundManager> uiSoundsManager);
    /// Moves the mask to the open position.
    void Initialize();

    /// The gear's click: starts a slide the other way (from the mirrored
    /// progress when one is under way).
    void ChangePanelPosition();
    void SetOpened();
    void SetClosed();
    void StopSliding();
    /// Stops any slide and closes at once.
    void ReturnPanelStatusToStart();

    bool IsClickable() const { return isCkickable; }
    void SetIsClickable(bool value) { isCkickable = value; }
    bool IsOpened() const { return isOpened; }
    bool IsInSlidingProcess() const { return isInSlidingProcess; }
    /// Slide progress 0..1.
    float SlidingDuration() const { return slidingDuration; }
    engine::Vector3 OpenPosition() const;
    engine::Vector3 OpenGearRotation() const { return {0, 0, rotationAngle}; }

    /// The slide step by `dt` seconds (Update runs it with the frame time).
    void SlideStep(float dt);
    void Update() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("maskTransform", maskTransform);
        v("gearImageTransform", gearImageTransform);
        v("rotationAngle", rotationAngle);
        v("slidingPanelTransform", slidingPanelTransform);
        v("openAndroidPosition", openAndroidPosition);
        v("closePosition", closePosition);
        v("optionsPanelTransform", optionsPanelTransform);
        v("panelSlidingSpeed", panelSlidingSpeed);
    }

    engine::Ref<engine::Transform> maskTransform;
    engine::Ref<engine::RectTransform> gearImageTransform;
    /// Degrees about z when open.
    float rotationAngle = 0;
    engine::Ref<engine::Transform> slidingPanelTransform;
    engine::Ref<engine::Transform> openAndroidPosition;
    engine::Ref<engine::Transform> closePosition;
    /// The area whose outside a press closes the open panel.
    engine::Ref<engine::RectTransform> optionsPanelTransform;
    /// Progress per second.
    float panelSlidingSpeed = 1;

private:
    void Place(const engine::Vector3& position, float gearAngle);
    engine::Vector3 ClosePosition() const;
    void CheckClickArea();

    UiSoundManager* uiSoundsManager = nullptr;
    float slidingDuration = 0;
    bool isInSlidingProcess = false;
    bool isOpened = false;
    bool isCkickable = true;
};

}  // namespace Brawnex::UI
