#pragma once
// Adjusts an element once, when it is created, on screens wider than a set
// proportion (height / width below changeScaleNeededValue, as on a tablet):
// rescales it, shifts it by fractions of the screen, or both.

#include "engine/core/MonoBehaviour.h"

namespace Brawnex::UI {

class UiAspectRatioManager : public engine::MonoBehaviour {
public:
    void Awake() override;

    /// Screen size in pixels.
    static float Height();
    static float Width();
    float AspectRatio() const { return aspectRatio; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("changeScaleNeededValue", changeScaleNeededValue);
        v("isScale", isScale);
        v("changedScale", changedScale);
        v("isMoving", isMoving);
        v("moveHeight", moveHeight);
        v("moveWidth", moveWidth);
    }

    /// Height / width below which the element is adjusted.
    float changeScaleNeededValue = 1.5f;
    bool isScale = false;
    float changedScale = 1.0f;
    bool isMoving = false;
    /// Shift as fractions (0..1) of the screen height and width.
    float moveHeight = 0.0f;
    float moveWidth = 0.0f;

private:
    float aspectRatio = 0.0f;
};

}  // namespace Brawnex::UI
