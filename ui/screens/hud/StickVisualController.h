#pragma once
// The floating joystick's picture: it shows where the finger was when the
// move input started, its knob follows the finger within the ring, and the
// glow on the ring's edge turns toward the push and brightens near a full
// push. It only shows the input; the fighter reads the move from the input
// actions itself. Main thread only.
//
// The stick's position and the knob's travel are screen pixels from the
// screen's centre, taken into canvas units by the canvas's scale so that the
// ring keeps its size on the window's layout. The resting place may sit
// elsewhere in the window (anchored to a screen edge); the stick rests where
// it shows.

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Brawnex {
class PlayerInputControl;
}

namespace Brawnex::UI {

class StickVisualController : public engine::MonoBehaviour {
public:
    StickVisualController();
    ~StickVisualController() override;

    /// What the picture shows for a finger `delta` pixels from where it went
    /// down: the knob's offset, the glow's alpha and its turn (degrees).
    struct Visual {
        engine::Vector2 knob;
        float glowAlpha = 0.0f;
        float glowAngle = 0.0f;
    };
    static Visual ComputeVisual(engine::Vector2 delta, float normalizedStickRadius,
                                float stickLightMagnitudeVisibleValue,
                                float stickLightRotationOffset);

    engine::Vector2 InputDirection();
    engine::Vector2 ScreenCoordinates();
    PlayerInputControl& PlayerInput();
    engine::Vector2 MaxDirectionVector() const {
        return {normalizedStickRadius, normalizedStickRadius};
    }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);

    void Initialize();
    void UpdateActiveStatus(bool value);
    void ActivateStick();
    void DeActivateStick();
    void OnUpdateStickVisual();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("stickTransform", stickTransform);
        v("stickDefaultPoint", stickDefaultPoint);
        v("stickPointTransform", stickPointTransform);
        v("stickPointDistanceFromCenterToEdge", stickPointDistanceFromCenterToEdge);
        v("stickLightTransform", stickLightTransform);
        v("stickLightImage", stickLightImage);
        v("stickLightRotationOffset", stickLightRotationOffset);
        v("stickLightMagnitudeVisibleValue", stickLightMagnitudeVisibleValue);
        v("isVisibleAlways", isVisibleAlways);
    }

    engine::Ref<engine::RectTransform> stickTransform;
    engine::Ref<engine::RectTransform> stickDefaultPoint;
    engine::Ref<engine::RectTransform> stickPointTransform;
    /// Knob travel, as a fraction of the ring's half width.
    float stickPointDistanceFromCenterToEdge = 0.8f;
    engine::Ref<engine::RectTransform> stickLightTransform;
    engine::Ref<engine::Image> stickLightImage;
    /// Degrees added to the glow's turn.
    float stickLightRotationOffset = 180.0f;
    /// Push (0..1) at which the glow starts to show.
    float stickLightMagnitudeVisibleValue = 0.9f;
    bool isVisibleAlways = false;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void CheckInput();
    /// Screen pixels per canvas unit (1 outside a scaled canvas).
    float PixelsPerUnit() const;
    /// Puts the stick at its resting place.
    void Rest();

    std::unique_ptr<PlayerInputControl> playerInput;
    float stickRadius = 0.0f;
    float normalizedStickRadius = 0.0f;
    engine::Vector2 startScreenCoordinatesClick;
    bool isActive = false;
};

}  // namespace Brawnex::UI
