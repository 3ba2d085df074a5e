/*
 * Animates an overlay image in two ways: radius fades drive parameters of its material, and alpha
 * fades drive its canvas group. Both share activeSequence, so starting one kills the other.
 * OnEnable fetches the image and group and sets up the material; until then, writes to them are
 * skipped.
 */
#include "ui/framework/ScreenOverlayPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Tween.h"

namespace Brawnex::UI {

void ScreenOverlayPanel::Construct(const CanvasWindowsSettings& canvasWindowsSettings) {
    planeDistance = canvasWindowsSettings.PlaneDistance();
    // Has no effect while there is no material yet; the stored value is then written by OnEnable,
    // so either order of the two calls works.
    SetFloat(PlaneDistanceID, planeDistance);
}

void ScreenOverlayPanel::OnEnable() {
    image = gameObject()->GetComponent<engine::Image>();
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    // The material is copied once, so parameter writes stay off the one the image came with; later
    // enables keep the same copy.
    if (engine::Image* i = image.get(); i && !material) {
        material = std::make_shared<engine::Material>(*i->material());
        i->SetMaterial(material);
    }
    SetFloat(PlaneDistanceID, planeDistance);
}

// Averages the width and height ratios against the source size: double the width at equal height
// gives (2 + 1) / 2 = 1.5.
float ScreenOverlayPanel::ScaleFactor() const {
    const float w = static_cast<float>(engine::Screen::width()) / sourceScreenSize.x;
    const float h = static_cast<float>(engine::Screen::height()) / sourceScreenSize.y;
    return (w + h) * 0.5f;
}

// Sets the radius from which a fade starts, ten times the longer screen side: 19200 on a 1920 x
// 1080 screen.
void ScreenOverlayPanel::ResetRadius() {
    SetFloat(RadiusPropertyID, 10.0f * static_cast<float>(std::max(engine::Screen::width(),
                                                                   engine::Screen::height())));
    activeSequence.Kill();
}

void ScreenOverlayPanel::SetMaterialParameters(float x, float y, float factor) {
    ResetRadius();
    // Measures y from the opposite edge: on a screen 1080 high, 200 becomes 880.
    if (NeedInvertVerticalAxes) y = static_cast<float>(engine::Screen::height()) - y;
    if (material) material->SetVector(CenterPropertyID, engine::Vector4(x, y, 0, 0));
    SetFloat(FactorBPropertyID, 1.0f);
    SetFloat(FactorAPropertyID, factor);
    SetFloat(BlurPropertyID, blurFactor * ScaleFactor());
    SetFloat(PlaneDistanceID, planeDistance);
}

void ScreenOverlayPanel::PlayRadiusFadeIn(float x, float y, float radius, float duration) {
    // An earlier alpha fade-out may have left the group at 0, which would hide the whole radius
    // fade.
    if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(1.0f);
    SetMaterialParameters(x, y, 1.0f);
    StartRadiusTween(radius * ScaleFactor(), duration);
}

void ScreenOverlayPanel::PlayRadiusFadeIn(float x, float y, float radiusX, float radiusY,
                                          float duration) {
    const float scale = ScaleFactor();
    if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(1.0f);
    // The scale cancels out of the ratio: radii of 300 and 150 give a factor of 2. Only the x
    // radius is tweened, the y radius following from this factor, so radiusY must not be zero.
    SetMaterialParameters(x, y, (radiusX * scale) / (radiusY * scale));
    StartRadiusTween(radiusX * scale, duration);
}

void ScreenOverlayPanel::PlayAlphaFadeIn(float duration) {
    // Replaces whatever radius the last fade left, so that only the alpha changes during this one.
    SetFloat(RadiusPropertyID, 0.0f);
    StartAlphaTween(1.0f, duration);
}

void ScreenOverlayPanel::PlayAlphaFadeOut(float duration) {
    StartAlphaTween(0.0f, duration);
}

void ScreenOverlayPanel::StartRadiusTween(float radius, float duration) {
    activeSequence.Kill();
    // A weak pointer keeps the tween from holding the material alive. Once the material is gone,
    // the getter returns 0 and the setter does nothing.
    std::weak_ptr<engine::Material> target = material;
    activeSequence = engine::Tween::Sequence().Append(engine::Tween::To(
        [target] {
            auto m = target.lock();
            return m ? m->GetFloat(RadiusPropertyID) : 0.0f;
        },
        [target](float value) {
            if (auto m = target.lock()) m->SetFloat(RadiusPropertyID, value);
        },
        radius, duration));
    activeSequence.SetLink(this);
}

void ScreenOverlayPanel::StartAlphaTween(float alpha, float duration) {
    activeSequence.Kill();
    // The lambdas hold their own Ref rather than this, and check it at each step because the group
    // may disappear while the tween runs.
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    activeSequence = engine::Tween::Sequence().Append(
        engine::Tween::To([group] { return group ? group->alpha() : 0.0f; },
                          [group](float value) {
                              if (engine::CanvasGroup* g = group.get()) g->SetAlpha(value);
                          },
                          alpha, duration));
    activeSequence.SetLink(this);
}

void ScreenOverlayPanel::SetFloat(int id, float value) {
    if (material) material->SetFloat(id, value);
}

}  // namespace Brawnex::UI
