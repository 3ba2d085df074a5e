/*
 * Shows a currency amount as short text and pops the text's scale on animated changes. Flying
 * icons add their counts to currentCurrencyValue one arrival at a time, and the end of the flight
 * by default replaces that running sum with the service's balance. Initialize has to run before a
 * pop, since it measures the resting scale that the pop returns to.
 */
#include "ui/screens/main_menu/PoppingCurrencyCounterVisual.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "services/economy/SimpleCurrencyContractor.h"

namespace Brawnex::UI {

void PoppingCurrencyCounterVisual::Initialize() {
    CurrencyCounterVisual::Initialize();
    if (!textTransform && DefaultsTextTransform())
        if (engine::Text* text = currencyCounterText.get())
            textTransform = text->GetComponent<engine::RectTransform>();
    // Just x is read, so the resting scale is taken as equal on x and y. At rest 1 with multiplier
    // 1.3, a pop starts from 1.3.
    if (engine::RectTransform* rect = textTransform.get())
        baseTextScale = rect->transform()->localScale().x;
    moneyChangeScale = baseTextScale * moneyChangeScaleMultiplier;
}

void PoppingCurrencyCounterVisual::WriteValue(float value) {
    if (engine::Text* text = currencyCounterText.get())
        text->SetText(Currency::SimpleCurrencyContractor::DoubleToBeautyText(value, 1));
}

void PoppingCurrencyCounterVisual::KillPop() {
    if (tween) tween.Kill(false);
    tween = nullptr;
}

void PoppingCurrencyCounterVisual::UpdateCurrencyCounterVisual(int addedCount, bool withAnimation) {
    if (!currencyCounterText) {
        engine::Debug::LogError(MissingTextError());
        return;
    }
    float value = currentCurrencyValue + static_cast<float>(addedCount);
    // Zero asks for a resync: the sum above is dropped for the service's balance, or 0 without a
    // service. A balance of 12.7 shown whole becomes 12.
    if (addedCount == 0) {
        value = currencyService ? currencyService->GetCurrencyValue(Type()) : 0.0f;
        if (ShowsWholeBalance()) value = std::trunc(value);
    }
    currentCurrencyValue = value;
    WriteValue(value);
    engine::RectTransform* rect = textTransform.get();
    if (!withAnimation || !rect) return;
    // A pop still running would keep writing the same scale, so it ends before the new one starts.
    KillPop();
    rect->transform()->SetLocalScale({moneyChangeScale, moneyChangeScale, 1});
    tween = engine::Tweens::DOScale(rect->transform(), engine::Vector3(baseTextScale, baseTextScale, 1),
                                    scaleDuration)
                .OnComplete([this] { tween = nullptr; });
}

void PoppingCurrencyCounterVisual::SetCurrencyCounterValueVisual(int value) {
    if (!currencyCounterText) {
        engine::Debug::LogError(MissingTextError());
        return;
    }
    currentCurrencyValue = static_cast<float>(value);
    WriteValue(currentCurrencyValue);
}

void PoppingCurrencyCounterVisual::OnElementFlewIn(CurrencyType, int count) {
    PlayBounce();
    UpdateCurrencyCounterVisual(count, true);
    if (currencyCounterText) WriteValue(currentCurrencyValue);
}

void PoppingCurrencyCounterVisual::OnFlyEnd(CurrencyType, float) {
    UpdateCurrencyCounterVisual(0, false);
}

void PoppingCurrencyCounterVisual::OnEnable() {
    // A pop cut off midway leaves the text enlarged, so the resting scale is set outright.
    KillPop();
    if (engine::RectTransform* rect = textTransform.get())
        rect->transform()->SetLocalScale({baseTextScale, baseTextScale, 1});
}

}  // namespace Brawnex::UI
