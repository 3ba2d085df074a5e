#pragma once
// The tutorial's dimming overlay: a full-screen image whose material darkens
// everything but a circular or elliptic hole around "_Center" of radius
// "_Radius" (screen pixels), with a soft edge of "_Blur". Fades either shrink
// the hole onto a point (the overlay at full alpha) or fade the whole overlay
// in (no hole) or out. Sizes are given for sourceScreenSize and scaled by the
// mean of the width and height ratios of the screen to it.
//
// The image gets its own copy of its material when the panel is enabled, so
// the material asset and other images are never changed. Each fade stops the
// one running. Called by the tutorial window's finger popup.

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Shader.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/framework/CanvasWindowsSettings.h"

namespace Brawnex::UI {

class ScreenOverlayPanel : public engine::MonoBehaviour {
public:
    static inline const int CenterPropertyID = engine::Shader::PropertyToID("_Center");
    static inline const int RadiusPropertyID = engine::Shader::PropertyToID("_Radius");
    static inline const int FactorAPropertyID = engine::Shader::PropertyToID("_FactorA");
    static inline const int FactorBPropertyID = engine::Shader::PropertyToID("_FactorB");
    static inline const int BlurPropertyID = engine::Shader::PropertyToID("_Blur");
    static inline const int PlaneDistanceID = engine::Shader::PropertyToID("_PlaneDistance");
    /// Screen points are used as given (origin bottom left).
    static constexpr bool NeedInvertVerticalAxes = false;

    /// Inject method: the canvas plane distance.
    void Construct(const CanvasWindowsSettings& canvasWindowsSettings);

    /// Opens the hole past the screen's edges (no dimming) and stops the running fade.
    void ResetRadius();
    /// Full alpha, then shrinks a round hole around (x, y) to `radius` over `duration`.
    void PlayRadiusFadeIn(float x, float y, float radius, float duration);
    /// The same with an elliptic hole of radii radiusX and radiusY.
    void PlayRadiusFadeIn(float x, float y, float radiusX, float radiusY, float duration);
    /// Closes the hole and fades the overlay's alpha to 1.
    void PlayAlphaFadeIn(float duration);
    /// Fades the overlay's alpha to 0.
    void PlayAlphaFadeOut(float duration);

    /// The mean of the screen's width and height ratios to sourceScreenSize.
    float ScaleFactor() const;
    /// The overlay's own material (null before the panel is enabled).
    engine::Material* Material() const { return material.get(); }
    engine::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("sourceScreenSize", sourceScreenSize);
        v("blurFactor", blurFactor);
    }

    engine::Vector2Int sourceScreenSize{1080, 1920};
    float blurFactor = 20.0f;

protected:
    void OnEnable() override;
    void OnDisable() override { activeSequence.Kill(); }

private:
    void SetMaterialParameters(float x, float y, float factor);
    void StartRadiusTween(float radius, float duration);
    void StartAlphaTween(float alpha, float duration);
    void SetFloat(int id, float value);

    engine::Sequence activeSequence;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Material> material;
    float planeDistance = 0.0f;
};

}  // namespace Brawnex::UI
