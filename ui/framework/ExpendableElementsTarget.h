#pragma once
// What the currency fly-in's icons fly into: a counter, a panel, a reward
// tile. The fly-in window asks for the landing point once when a flight
// starts, tells the target when the flight begins, as each icon lands (with
// the icon's share of the amount) and when it ends. The base lands the icons
// on the target's own position and bounces its scale on each landing.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "services/economy/CurrencyType.h"

namespace Brawnex::UI {

class ExpendableElementsTarget : public engine::MonoBehaviour {
public:
    using CurrencyType = Currency::CurrencyType;

    /// World point the icons fly to; the target's own position here.
    virtual engine::Vector3 GetExpendableElementsTargetPosition(CurrencyType type);
    /// One icon worth `count` has landed; the base bounces.
    virtual void OnElementFlewIn(CurrencyType type, int count);
    virtual void OnFlyBegin(CurrencyType /*type*/, float /*value*/) {}
    virtual void OnFlyEnd(CurrencyType /*type*/, float /*value*/) {}
    /// Completes a running bounce, then scales to bounceScale along bounceEase.
    virtual void PlayBounce();

    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("bounceScale", bounceScale);
        v("bounceDuration", bounceDuration);
        v("bounceEase", bounceEase);
    }

    /// Uniform scale the bounce tweens to (1 = resting).
    float bounceScale = 1.15f;
    /// s
    float bounceDuration = 0.2f;
    /// The bounce's progress over 0..1; there and back by default, so the
    /// target ends at its resting scale.
    engine::AnimationCurve bounceEase{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    engine::Tween bounceTween;
};

}  // namespace Brawnex::UI
