#pragma once
// A balance on screen: one per currency (coins, gems, tickets, cups). It
// writes the value as short text, receives the fly-in's icons, follows the
// currency service's change event once its bar turns that on, and may carry a
// button to the store. The subclasses differ in how they write and pop the
// value. Made with its window, injected (Construct) and initialised at once.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/economy/ICurrencyService.h"
#include "ui/framework/ExpendableElementsTarget.h"

namespace Brawnex::UI {

class ICanvasService;

class CurrencyCounterVisual : public ExpendableElementsTarget {
public:
    ~CurrencyCounterVisual() override;

    void Construct(Currency::ICurrencyService& currencyService, ICanvasService& canvasService);

    /// Wires the go-to-store button.
    virtual void Initialize();
    /// Shows the balance (addedCount 0) or the shown value plus addedCount.
    virtual void UpdateCurrencyCounterVisual(int addedCount, bool withAnimation) = 0;
    /// Shows exactly `value`.
    virtual void SetCurrencyCounterValueVisual(int value) = 0;
    /// Hides the menu windows and shows the store at once.
    virtual void OnOpenStoreAction();
    /// Resynchronises with the balance when `type` is the counter's currency.
    virtual void OnUpdateCurrencyValue(CurrencyType type);

    /// Follows (true) or stops following (false) the change event.
    void SetCurrencyActionUpdateStatus(bool status);
    void SetButtonInteractableStatus(bool status);

    virtual CurrencyType Type() const = 0;
    float CurrentCurrencyValue() const { return currentCurrencyValue; }

    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        ExpendableElementsTarget::Fields(v);
        v("goToStoreButton", goToStoreButton);
        v("currencyCounterText", currencyCounterText);
    }

    engine::Ref<engine::Button> goToStoreButton;
    engine::Ref<engine::Text> currencyCounterText;

protected:
    Currency::ICurrencyService* currencyService = nullptr;
    ICanvasService* canvasService = nullptr;
    float currentCurrencyValue = 0;

private:
    engine::EventHandle storeClick_{};
    engine::EventHandle valueChange_{};
    bool storeWired_ = false;
    bool following_ = false;
};

}  // namespace Brawnex::UI
