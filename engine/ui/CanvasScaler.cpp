#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ScaleWithScreenSize: {
            if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
            const float wr = screen.x / referenceResolution.x;
            const float hr = screen.y / referenceResolution.y;
            switch (screenMatchMode) {
                case ScreenMatchMode::Expand:
                    return std::min(wr, hr);
                case ScreenMatchMode::Shrink:
                    return std::max(wr, hr);
                default: {
                    const float t = Mathf::Clamp01(matchWidthOrHeight);
                    const float logWeighted = Mathf::Lerp(std::log2(wr), std::log2(hr), t);
                    return std::pow(2.0f, logWeighted);
                }
            }
        }
        case ScaleMode::ConstantPhysicalSize: {
            const float current = dpi > 0.0f ? dpi : fallbackScreenDPI;
            static constexpr float kPerInch[] = {2.54f, 25.4f, 1.0f, 72.0f, 6.0f};
            return current / kPerInch[static_cast<int>(physicalUnit)];
        }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace)
        return;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const float factor = ComputeScaleFactor(screen, Screen::dpi());
    if (factor > 0.0f) canvas->SetScaleFactor(factor);
    if (uiScaleMode == ScaleMode::ConstantPhysicalSize) {
        static constexpr float kPerInch[] = {2.54f, 25.4f, 1.0f, 72.0f, 6.0f};
        canvas->SetReferencePixelsPerUnit(
            referencePixelsPerUnit * kPerInch[static_cast<int>(physicalUnit)] / defaultSpriteDPI);
    } else {
        canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
    }
}

}  // namespace engine
