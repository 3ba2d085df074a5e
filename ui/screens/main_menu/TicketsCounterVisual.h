#pragma once
// The tickets balance: whole tickets, popping on change; icons land on the
// counter itself, and its textTransform is set in the template.

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/main_menu/PoppingCurrencyCounterVisual.h"

namespace Brawnex::UI {

class TicketsCounterVisual final : public PoppingCurrencyCounterVisual {
public:
    CurrencyType Type() const override { return CurrencyType::Tickets; }
    /// Starts from the balance.
    void Initialize() override {
        if (currencyService) currentCurrencyValue = currencyService->GetCurrencyValue(Type());
        PoppingCurrencyCounterVisual::Initialize();
    }
    void OnEnable() override {}
    void OnFlyEnd(CurrencyType, float) override {}

    template <class V>
    void Fields(V& v) {
        PoppingCurrencyCounterVisual::Fields(v);
    }

protected:
    const char* MissingTextError() const override { return "Can't update tickets counter text!"; }
    bool DefaultsTextTransform() const override { return false; }
};

}  // namespace Brawnex::UI
