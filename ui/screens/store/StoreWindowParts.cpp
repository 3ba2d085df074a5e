// The store window and its plain parts: the buttons part, the back button,
// the popups part and the not-enough-gems popup.

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/main_menu/BlackoutCanvasWindowElement.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/store/StoreButton.h"
#include "ui/screens/store/StoreButtonsWindowController.h"
#include "ui/screens/store/StoreButtonsWindowElement.h"
#include "ui/screens/store/StoreCanvasWindowElement.h"
#include "ui/screens/store/StoreCanvasWindowElementController.h"
#include "ui/screens/store/StorePopupsInfoWindowsElement.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI {

using Roulette::RouletteType;

// ---- StoreCanvasWindow ---------------------------------------------------------------------

void StoreCanvasWindow::Show(bool immediately, Callback callback) {
    // The base show goes first and the scroll follows, towards the target that was set beforehand
    // through SetStoreScrollTarget.
    AnimatedCanvasWindow::Show(immediately, std::move(callback));
    Scroll();
}

void StoreCanvasWindow::Scroll() {
    if (StoreScrollController* scroll = storeScrollController.get()) scroll->Scroll();
}

// The request lives in the popups part when the window has one, and in rouletteOnEnable_
// otherwise. OpenRoulettePopupOnEnable makes the same choice when it reads, so the two methods
// must change together.
void StoreCanvasWindow::SetOpenRoulettePopupOnEnable(RouletteType type) {
    if (StorePopupsInfoWindowsElement* popups = Popups())
        popups->SetOpenRoulettePopupOnEnable(type);
    else
        rouletteOnEnable_ = type;
}

RouletteType StoreCanvasWindow::OpenRoulettePopupOnEnable() const {
    const StorePopupsInfoWindowsElement* popups = Popups();
    return popups ? popups->RequestedRoulettePopup() : rouletteOnEnable_;
}

CurrencyCanvasWindowElement* StoreCanvasWindow::CurrencyBar() const {
    return FindPart<CurrencyCanvasWindowElement>();
}

StorePopupsInfoWindowsElement* StoreCanvasWindow::Popups() const {
    return FindPart<StorePopupsInfoWindowsElement>();
}

BlackoutCanvasWindowElement* StoreCanvasWindow::Blackout() const {
    return FindPart<BlackoutCanvasWindowElement>();
}

// ---- StoreCanvasWindowElement ------------------------------------------------------------

void StoreCanvasWindowElement::Initialize() {
    // Hands the buttons to the controller, which sets them up; without an injected controller they
    // are left as they are.
    if (storeCanvasWindowElementController)
        storeCanvasWindowElementController->InitializeIapButtons(iapButtons);
}

void StoreCanvasWindowElement::SetButtonsInteractable(bool value) {
    for (const engine::Ref<StoreButton>& button : iapButtons)
        if (StoreButton* b = button.get()) b->SetBuyButtonInteractable(value);
}

// The lock comes after the controller's call, so the buy buttons end up off whatever that call
// does to them. They come back on in OnCanvasWindowShowEnd, which keeps purchases out of the show
// animation.
void StoreCanvasWindowElement::OnCanvasWindowShowBegin() {
    if (storeCanvasWindowElementController) storeCanvasWindowElementController->OnStoreWindowOpen();
    SetButtonsInteractable(false);
}

void StoreCanvasWindowElement::OnCanvasWindowShowEnd() { SetButtonsInteractable(true); }

void StoreCanvasWindowElement::OnCanvasWindowHideBegin() { SetButtonsInteractable(false); }

// ---- StoreButtonsWindowElement -------------------------------------------------------------

void StoreButtonsWindowElement::Initialize() {
    // The flag lets Initialize run repeatedly without adding a second listener. It is set only
    // once a back button was found, so a call made without one can be followed by another that
    // succeeds.
    if (wired_ || !storeButtonsWindowController) return;
    if (engine::Button* b = backButton.get()) {
        StoreButtonsWindowController* c = storeButtonsWindowController;
        backClick_ = b->onClick.AddListener([c] { c->OnReturnToMainMenu(); });
        wired_ = true;
    }
}

void StoreButtonsWindowElement::DeInitialize() {
    if (!wired_) return;
    // The handle is valid for this one wiring; resetting the flag afterwards allows a fresh
    // Initialize.
    if (engine::Button* b = backButton.get()) b->onClick.RemoveListener(backClick_);
    wired_ = false;
}

void StoreButtonsWindowElement::SetBackButtonInteractable(bool value) {
    if (engine::Button* b = backButton.get()) b->SetInteractable(value);
}

void StoreButtonsWindowElement::OnCanvasWindowShowBegin() {
    // Stops a delayed activation left from an earlier show, which could otherwise turn the back
    // button on in the middle of this one.
    if (tween) tween.Kill(false);
    SetBackButtonInteractable(false);
}

// The back button stays off for a further buttonsActivationDuration after the show has ended.
// Restarting the delay first keeps a single activation pending.
void StoreButtonsWindowElement::OnCanvasWindowShowEnd() {
    if (tween) tween.Kill(false);
    tween = engine::Tween::DelayedCall(buttonsActivationDuration, [this] {
                // Drops the handle of the call that is now running, so that later checks of tween
                // find nothing to kill.
                tween = nullptr;
                SetBackButtonInteractable(true);
            }).SetLink(this);
}

void StoreButtonsWindowElement::OnCanvasWindowHideBegin() {
    // Hiding before the delay has run out must cancel it, or the button would come on while the
    // window is leaving.
    if (tween) tween.Kill(false);
    tween = nullptr;
    SetBackButtonInteractable(false);
}

void StoreButtonsWindowElement::OnDestroy() {
    DeInitialize();
    if (tween) tween.Kill(false);
}

// ---- StorePopupsInfoWindowsElement ---------------------------------------------------------

template <class F>
void StorePopupsInfoWindowsElement::ForEachPopup(F f) const {
    // Popups are visited in this order, and unset references are skipped. A new popup has to be
    // added here to be initialized and closed with the others.
    PopupWindowController* popups[] = {mobileNotificationsPopup.get(), freeRoulettePopup.get(),
                                       commonRoulettePopup.get(), rareRoulettePopup.get(),
                                       storeNotEnoughPopup.get()};
    for (PopupWindowController* popup : popups)
        if (popup) f(*popup);
}

void StorePopupsInfoWindowsElement::Initialize() {
    ForEachPopup([](PopupWindowController& popup) { popup.Initialize(); });
}

// Closes every popup first, so that one left open from the last visit does not stand beside the
// requested one. The request must be set before the window begins to show, as this is where it is
// read.
void StorePopupsInfoWindowsElement::OnCanvasWindowShowBegin() {
    ForEachPopup([](PopupWindowController& popup) { popup.ClosePopup(); });
    switch (rouletteType) {
        case RouletteType::None:
            break;
        case RouletteType::Free:
            OpenFreeRoulettePopup();
            break;
        case RouletteType::Common:
            OpenCommonRoulettePopup();
            break;
        case RouletteType::Rare:
            OpenRareRoulettePopup();
            break;
        default:
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "Unknown roulette popup {0}", static_cast<int>(rouletteType)));
    }
    // A request is good for one show: after Rare has been opened, the next show opens no roulette
    // popup unless a new request is made. An unknown value is logged and dropped here too.
    rouletteType = RouletteType::None;
}

void StorePopupsInfoWindowsElement::OpenFreeRoulettePopup() {
    if (auto* popup = freeRoulettePopup.get()) popup->OpenPopup();
}

void StorePopupsInfoWindowsElement::OpenCommonRoulettePopup() {
    if (auto* popup = commonRoulettePopup.get()) popup->OpenPopup();
}

void StorePopupsInfoWindowsElement::OpenRareRoulettePopup() {
    if (auto* popup = rareRoulettePopup.get()) popup->OpenPopup();
}

void StorePopupsInfoWindowsElement::OpenMobileNotificationsPopup() {
    if (auto* popup = mobileNotificationsPopup.get()) popup->OpenPopup();
}

void StorePopupsInfoWindowsElement::OpenStoreNotEnoughPopup() {
    if (auto* popup = storeNotEnoughPopup.get()) popup->OpenPopup();
}

// ---- StoreNotEnoughGemsPopupController -----------------------------------------------------

BlackoutCanvasWindowElement* StoreNotEnoughGemsPopupController::blackoutCanvasWindowElement() const {
    // Looked up through the store window on each call; null when there is no store window or it
    // has no blackout part.
    StoreCanvasWindow* store = storeCanvasWindow();
    return store ? store->Blackout() : nullptr;
}

// Closes the popup and turns its buttons off before moving the store to the gems.
void StoreNotEnoughGemsPopupController::OnAcceptButtonClick() {
    ClosePopup();
    SetButtonsStatus(false);
    if (StoreCanvasWindow* store = storeCanvasWindow()) {
        // Scroll takes no argument, so the target has to be in place before the call. The scroll
        // is started by hand because the store is already open and its Show will not do it.
        store->SetStoreScrollTarget(StoreCanvasWindow::ScrollTarget::Gems);
        store->Scroll();
    }
}

}  // namespace Brawnex::UI
