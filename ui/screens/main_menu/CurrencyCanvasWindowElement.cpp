/*
 * Passes refresh, follow and lock requests on to the currency counters, skipping those that are
 * absent. Initialize draws the balances and then applies the follow settings; later window
 * openings can redraw them. The counters must already have been constructed, because they read
 * balances and subscribe through their own currency service.
 */
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"

#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::UI {

namespace {
// A value of 0 asks the counter to reread its balance; false turns the animation off.
void UpdateImmediately(CurrencyCounterVisual* counter, int value) {
    if (counter) counter->UpdateCurrencyCounterVisual(value, false);
}
}  // namespace

void CurrencyCanvasWindowElement::Initialize() {
    UpdateAllImmediately();
    SetActionsStatuses();
}

void CurrencyCanvasWindowElement::OnCanvasWindowShowBegin() {
    // Lets a counter that does not follow the change event catch up with its balance each time the
    // window is shown.
    if (shouldUpdateOnEnable) UpdateAllImmediately();
}

void CurrencyCanvasWindowElement::UpdateAllImmediately() {
    UpdateGemsValueVisualImmediately(0);
    UpdateCupsValueVisualImmediately(0);
    UpdateTicketsValueVisualImmediately(0);
    UpdateCoinsValueVisualImmediately(0);
}

void CurrencyCanvasWindowElement::UpdateGemsValueVisualImmediately(int value) {
    UpdateImmediately(gemsCounterVisual.get(), value);
}
void CurrencyCanvasWindowElement::UpdateCupsValueVisualImmediately(int value) {
    UpdateImmediately(cupsCounterVisual.get(), value);
}
void CurrencyCanvasWindowElement::UpdateTicketsValueVisualImmediately(int value) {
    UpdateImmediately(ticketsCounterVisual.get(), value);
}
void CurrencyCanvasWindowElement::UpdateCoinsValueVisualImmediately(int value) {
    UpdateImmediately(coinsCounterVisual.get(), value);
}

// May be called again after a setting changes: a counter ignores a status it already has, so
// repeating true does not subscribe twice. A counter that has no currency service yet ignores the
// call altogether.
void CurrencyCanvasWindowElement::SetActionsStatuses() {
    if (auto* c = gemsCounterVisual.get()) c->SetCurrencyActionUpdateStatus(shouldUpdateGemsOnAction);
    if (auto* c = ticketsCounterVisual.get())
        c->SetCurrencyActionUpdateStatus(shouldUpdateTicketsOnAction);
    if (auto* c = cupsCounterVisual.get()) c->SetCurrencyActionUpdateStatus(shouldUpdateCupsOnAction);
    if (auto* c = coinsCounterVisual.get())
        c->SetCurrencyActionUpdateStatus(shouldUpdateCoinsOnAction);
}

void CurrencyCanvasWindowElement::SetButtonsInteractableStatuses(bool status) {
    if (auto* c = coinsCounterVisual.get()) c->SetButtonInteractableStatus(status);
    if (auto* c = gemsCounterVisual.get()) c->SetButtonInteractableStatus(status);
    if (auto* c = ticketsCounterVisual.get()) c->SetButtonInteractableStatus(status);
    if (auto* c = cupsCounterVisual.get()) c->SetButtonInteractableStatus(status);
}

// Null has two meanings here: a known currency whose counter is absent, which is silent, or an
// unhandled type, which is also logged. Callers must check the result either way.
CurrencyCounterVisual* CurrencyCanvasWindowElement::GetCurrencyCounterVisual(
    CurrencyType type) const {
    switch (type) {
        case CurrencyType::Gems: return gemsCounterVisual.get();
        case CurrencyType::Cups: return cupsCounterVisual.get();
        case CurrencyType::Tickets: return ticketsCounterVisual.get();
        case CurrencyType::Coins: return coinsCounterVisual.get();
        default: break;
    }
    engine::Debug::LogError(
        Module::General::SafeStringFormat("Unknown currency type {0}", engine::EnumName(type)));
    return nullptr;
}

}  // namespace Brawnex::UI
