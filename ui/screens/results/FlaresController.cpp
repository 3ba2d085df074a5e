/*
 * Starts an endless fade for each flare that has an image and kills the fades on disable or
 * destroy. The tween list runs parallel to the flares, index by index.
 */
#include "ui/screens/results/FlaresController.h"

#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiTweens.h"

namespace Brawnex::UI {

void FlaresController::Initialize() {
    if (wasInitialized) return;
    wasInitialized = true;
    // Sized only once, so flares must not grow after the first enable that found some.
    lightningTweens.assign(flares.size(), engine::Tween());
}

void FlaresController::OnEnable() {
    if (flares.empty()) return;
    Initialize();
    for (size_t i = 0; i < flares.size(); ++i) {
        engine::Image* image = flares[i].flareImage.get();
        if (!image) continue;
        engine::Color color = image->color();
        color.a = flares[i].isLightOnStart ? 0.0f : 1.0f;
        image->SetColor(color);
        lightningTweens[i].Kill();
        // Fades to the opposite end: a start at alpha 0 goes to 1. With a duration of 2, there and
        // back takes 4 s.
        lightningTweens[i] =
            engine::Tweens::DOFade(image, 1.0f - color.a, flares[i].changeLightTimeDuration)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetLink(this);
    }
}

void FlaresController::KillTweens() {
    for (engine::Tween& tween : lightningTweens) tween.Kill();
}

void FlaresController::OnDisable() {
    KillTweens();
}

void FlaresController::OnDestroy() {
    KillTweens();
}

}  // namespace Brawnex::UI
