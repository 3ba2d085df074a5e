#pragma once
// The gems balance, unrounded, popping on change; icons land on its gem icon.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/main_menu/PoppingCurrencyCounterVisual.h"

namespace Brawnex::UI {

class GemsCounterVisual final : public PoppingCurrencyCounterVisual {
public:
    CurrencyType Type() const override { return CurrencyType::Gems; }
    /// Where the icons land: the gems icon.
    engine::Vector3 GetExpendableElementsTargetPosition(CurrencyType type) override {
        if (engine::RectTransform* rect = gemsIconRectTransform.get()) return rect->transform()->position();
        return PoppingCurrencyCounterVisual::GetExpendableElementsTargetPosition(type);
    }

    template <class V>
    void Fields(V& v) {
        PoppingCurrencyCounterVisual::Fields(v);
        v("gemsIconRectTransform", gemsIconRectTransform);
    }

    engine::Ref<engine::RectTransform> gemsIconRectTransform;

protected:
    const char* MissingTextError() const override { return "Can't update gems counter text!"; }
    bool ShowsWholeBalance() const override { return false; }
};

}  // namespace Brawnex::UI
