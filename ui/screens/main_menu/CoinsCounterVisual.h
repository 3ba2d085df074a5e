#pragma once
// The coins balance: whole coins, popping on change; icons land on its coin icon.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/main_menu/PoppingCurrencyCounterVisual.h"

namespace Brawnex::UI {

class CoinsCounterVisual final : public PoppingCurrencyCounterVisual {
public:
    CurrencyType Type() const override { return CurrencyType::Coins; }
    /// Where the icons land: the coins icon.
    engine::Vector3 GetExpendableElementsTargetPosition(CurrencyType type) override {
        if (engine::RectTransform* rect = coinsIconRectTransform.get()) return rect->transform()->position();
        return PoppingCurrencyCounterVisual::GetExpendableElementsTargetPosition(type);
    }

    template <class V>
    void Fields(V& v) {
        PoppingCurrencyCounterVisual::Fields(v);
        v("coinsIconRectTransform", coinsIconRectTransform);
    }

    engine::Ref<engine::RectTransform> coinsIconRectTransform;

protected:
    const char* MissingTextError() const override { return "Can't update coins counter text!"; }
};

}  // namespace Brawnex::UI
