#pragma once
// CanvasScaler: sets its root canvas's scale factor from the screen, so a
// layout made for one resolution fits others. Scale-with-screen-size blends
// the width and height ratios to the reference resolution in log space
// (matchWidthOrHeight 0 = width, 1 = height), or takes the smaller (Expand)
// or larger (Shrink) ratio. The UI system runs it before each canvas update.

#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2
    };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// ConstantPixelSize.
    float scaleFactor = 1.0f;
    /// ScaleWithScreenSize.
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    /// ConstantPhysicalSize.
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;
    float referencePixelsPerUnit = 100.0f;

    /// Computes and applies the scale factor now.
    void Handle();
    /// The factor Handle would apply for a screen of this size and dpi.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("uiScaleMode", uiScaleMode);
        v("scaleFactor", scaleFactor);
        v("referenceResolution", referenceResolution);
        v("screenMatchMode", screenMatchMode);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("physicalUnit", physicalUnit);
        v("fallbackScreenDPI", fallbackScreenDPI);
        v("defaultSpriteDPI", defaultSpriteDPI);
        v("referencePixelsPerUnit", referencePixelsPerUnit);
    }

protected:
    void OnEnable() override { Handle(); }
};

}  // namespace engine
