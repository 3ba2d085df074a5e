/*
 * Holds what the currency counters share: the store button and the subscription to balance
 * changes. Construct stores the services and calls Initialize, which wires the button; the
 * currency bar later turns following on or off. A change event for the counter's own currency
 * leads to a redraw from the balance. OnDestroy undoes both registrations.
 */
#include "ui/screens/main_menu/CurrencyCounterVisual.h"

#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"
#include "ui/screens/windows/WardrobeCanvasWindow.h"

namespace Brawnex::UI {

CurrencyCounterVisual::~CurrencyCounterVisual() = default;

void CurrencyCounterVisual::Construct(Currency::ICurrencyService& currency,
                                      ICanvasService& canvas) {
    currencyService = &currency;
    canvasService = &canvas;
    // Comes after both pointers are stored, since Initialize is virtual and an override may use
    // them.
    Initialize();
}

void CurrencyCounterVisual::Initialize() {
    engine::Button* button = goToStoreButton.get();
    // The flag keeps a repeated Initialize from adding a second listener, which would open the
    // store twice per click.
    if (!button || storeWired_) return;
    storeWired_ = true;
    storeClick_ = button->onClick.AddListener([this] { OnOpenStoreAction(); });
}

void CurrencyCounterVisual::OnOpenStoreAction() {
    if (!canvasService) return;
    using Target = StoreCanvasWindow::ScrollTarget;
    // Cups has no section of its own and maps to None, in which case the store's current scroll
    // target is left untouched.
    const Target target = Type() == CurrencyType::Coins     ? Target::Coins
                          : Type() == CurrencyType::Gems    ? Target::Gems
                          : Type() == CurrencyType::Tickets ? Target::Tickets
                                                            : Target::None;
    if (target != Target::None)
        if (auto* store = canvasService->GetWindow<StoreCanvasWindow>())
            store->SetStoreScrollTarget(target);
    canvasService->HideWindow<FighterPreviewCanvasWindow>(true);
    canvasService->HideWindow<MainMenuCanvasWindow>(true);
    canvasService->HideWindow<WardrobeCanvasWindow>(true);
    canvasService->HideWindow<LeagueCanvasWindow>(true);
    canvasService->ShowWindow<StoreCanvasWindow>(true);
}

void CurrencyCounterVisual::OnUpdateCurrencyValue(CurrencyType type) {
    if (type == Type()) UpdateCurrencyCounterVisual(0, true);
}

void CurrencyCounterVisual::SetCurrencyActionUpdateStatus(bool status) {
    // Subscribing twice would overwrite valueChange_ and lose the handle needed to remove the
    // first subscription.
    if (!currencyService || status == following_) return;
    following_ = status;
    auto& changed = currencyService->OnCurrencyValueChange();
    if (status)
        valueChange_ = changed.Subscribe([this](CurrencyType type) { OnUpdateCurrencyValue(type); });
    else
        changed.Unsubscribe(valueChange_);
}

void CurrencyCounterVisual::SetButtonInteractableStatus(bool status) {
    if (engine::Button* button = goToStoreButton.get()) button->SetInteractable(status);
}

void CurrencyCounterVisual::OnDestroy() {
    // Both listeners capture this, so they must be removed before the counter goes away; the
    // currency service must still exist here if the counter is following.
    SetCurrencyActionUpdateStatus(false);
    if (storeWired_)
        if (engine::Button* button = goToStoreButton.get())
            button->onClick.RemoveListener(storeClick_);
    storeWired_ = false;
}

}  // namespace Brawnex::UI
