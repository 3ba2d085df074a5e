#pragma once
// What the coins, gems and tickets counters share: the value written as a
// short number, and a pop of its text (a jump to a larger scale and a tween
// back) when the value changes with animation. The subclass names its
// currency, its error text and whether the balance is shown whole.

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/main_menu/CurrencyCounterVisual.h"

namespace Brawnex::UI {

class PoppingCurrencyCounterVisual : public CurrencyCounterVisual {
public:
    void Initialize() override;
    void UpdateCurrencyCounterVisual(int addedCount, bool withAnimation) override;
    void SetCurrencyCounterValueVisual(int value) override;
    void OnEnable() override;
    /// Bounce, then the shown value plus the icon's share, with a pop.
    void OnElementFlewIn(CurrencyType type, int count) override;
    /// Back to the balance, without a pop.
    void OnFlyEnd(CurrencyType type, float value) override;

    template <class V>
    void Fields(V& v) {
        CurrencyCounterVisual::Fields(v);
        v("textTransform", textTransform);
        v("scaleDuration", scaleDuration);
        v("moneyChangeScaleMultiplier", moneyChangeScaleMultiplier);
    }

    /// What pops; the value text's own rectangle when unset (coins, gems).
    engine::Ref<engine::RectTransform> textTransform;
    /// s
    float scaleDuration = 0.25f;
    /// The pop's scale relative to the resting one.
    float moneyChangeScaleMultiplier = 1.3f;

protected:
    /// The error logged when the value text is missing.
    virtual const char* MissingTextError() const = 0;
    /// Coins and tickets show the balance's whole part; gems unrounded.
    virtual bool ShowsWholeBalance() const { return true; }
    /// Whether an unset textTransform falls back to the value text's rectangle.
    virtual bool DefaultsTextTransform() const { return true; }
    void WriteValue(float value);
    void KillPop();

    engine::Tween tween;
    float baseTextScale = 1;
    float moneyChangeScale = 1;
};

}  // namespace Brawnex::UI
