#pragma once
// The currency bar: a window part holding up to four counters (each may be
// absent), the one place a window refreshes, locks and looks them up. It
// turns on each counter's following of the change event as its settings say.

#include "engine/core/Ref.h"
#include "services/economy/CurrencyType.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/screens/main_menu/CoinsCounterVisual.h"
#include "ui/screens/main_menu/CupsCounterVisual.h"
#include "ui/screens/main_menu/GemsCounterVisual.h"
#include "ui/screens/main_menu/TicketsCounterVisual.h"

namespace Brawnex::UI {

class CurrencyCanvasWindowElement : public CanvasWindowElement {
public:
    using CurrencyType = Currency::CurrencyType;

    /// The four immediate updates from the balances, then SetActionsStatuses.
    void Initialize() override;
    /// The four immediate updates when shouldUpdateOnEnable.
    void OnCanvasWindowShowBegin() override;

    UI::CoinsCounterVisual* CoinsCounterVisual() const { return coinsCounterVisual.get(); }
    UI::GemsCounterVisual* GemsCounterVisual() const { return gemsCounterVisual.get(); }
    UI::TicketsCounterVisual* TicketsCounterVisual() const { return ticketsCounterVisual.get(); }
    UI::CupsCounterVisual* CupsCounterVisual() const { return cupsCounterVisual.get(); }

    /// UpdateCurrencyCounterVisual(value, false) on that counter, when present
    /// (0: from the balance).
    void UpdateGemsValueVisualImmediately(int value);
    void UpdateCupsValueVisualImmediately(int value);
    void UpdateTicketsValueVisualImmediately(int value);
    void UpdateCoinsValueVisualImmediately(int value);
    void SetActionsStatuses();
    void SetButtonsInteractableStatuses(bool status);
    /// The counter of a currency; "Unknown currency type {0}" and null for None.
    CurrencyCounterVisual* GetCurrencyCounterVisual(CurrencyType type) const;

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("coinsCounterVisual", coinsCounterVisual);
        v("gemsCounterVisual", gemsCounterVisual);
        v("ticketsCounterVisual", ticketsCounterVisual);
        v("cupsCounterVisual", cupsCounterVisual);
        v("shouldUpdateOnEnable", shouldUpdateOnEnable);
        v("shouldUpdateGemsOnAction", shouldUpdateGemsOnAction);
        v("shouldUpdateCoinsOnAction", shouldUpdateCoinsOnAction);
        v("shouldUpdateTicketsOnAction", shouldUpdateTicketsOnAction);
        v("shouldUpdateCupsOnAction", shouldUpdateCupsOnAction);
    }

    engine::Ref<UI::CoinsCounterVisual> coinsCounterVisual;
    engine::Ref<UI::GemsCounterVisual> gemsCounterVisual;
    engine::Ref<UI::TicketsCounterVisual> ticketsCounterVisual;
    engine::Ref<UI::CupsCounterVisual> cupsCounterVisual;
    bool shouldUpdateOnEnable = true;
    bool shouldUpdateGemsOnAction = true;
    bool shouldUpdateCoinsOnAction = true;
    bool shouldUpdateTicketsOnAction = true;
    bool shouldUpdateCupsOnAction = true;

private:
    void UpdateAllImmediately();
};

}  // namespace Brawnex::UI
