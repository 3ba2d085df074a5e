/*
 * Implements the default landing behaviour: icons aim at this object's own position, and each
 * landing restarts one shared scale bounce.
 */
#include "ui/framework/ExpendableElementsTarget.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Brawnex::UI {

engine::Vector3 ExpendableElementsTarget::GetExpendableElementsTargetPosition(CurrencyType) {
    return transform()->position();
}

void ExpendableElementsTarget::OnElementFlewIn(CurrencyType, int) { PlayBounce(); }

void ExpendableElementsTarget::PlayBounce() {
    // Completing rather than dropping the old bounce puts the scale at its end value, so
    // overlapping landings do not start from a half-grown size.
    if (bounceTween) bounceTween.Kill(true);
    // The easing lambda holds its own copy of the curve, so it needs no access to this component
    // while the tween runs.
    engine::AnimationCurve curve = bounceEase;
    bounceTween = engine::Tweens::DOScale(transform(), bounceScale, bounceDuration)
                      .SetEase([curve](float t) { return curve.Evaluate(t); });
}

void ExpendableElementsTarget::OnDisable() {
    // Dropped without completing, so no tween goes on scaling a disabled object.
    if (bounceTween) bounceTween.Kill(false);
    bounceTween = nullptr;
}

}  // namespace Brawnex::UI
