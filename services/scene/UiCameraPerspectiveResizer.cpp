/*
 * Checks the screen size every frame and rescales the target only when it differs from the last
 * size handled. Averaging the two ratios as logarithms makes a doubling of one side cancel a
 * halving of the other.
 */
#include "services/scene/UiCameraPerspectiveResizer.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace Brawnex {

float UiCameraPerspectiveResizer::GeometricScreenRatio(engine::Vector2 screen,
                                                       engine::Vector2 reference) {
    const float logBase = std::log(kLogBase);
    const float a = std::log(screen.x / reference.x) / logBase;
    const float b = std::log(screen.y / reference.y) / logBase;
    // For 2160 × 1920 against 1080 × 1920, a is 1 and b is 0, so the result is 2^0.5, about 1.41.
    return std::pow(kLogBase, a + (b - a) * 0.5f);
}

void UiCameraPerspectiveResizer::Resize() {
    engine::RectTransform* target = targetRectTransform.get();
    // Without a target the size is not taken, so the first frame with one scales it.
    if (!target) return;
    const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height()));
    // A new target or referenceScale alone therefore has no effect until the size changes.
    if (screen == lastScreenResolution) return;
    lastScreenResolution = screen;
    const float c = GeometricScreenRatio(screen, referenceResolution);
    const float scale = c >= referenceScale ? referenceScale * c : referenceScale;
    target->transform()->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Brawnex
