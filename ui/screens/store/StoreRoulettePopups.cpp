// The store's roulette popups: the base, the paid (common, rare) and the free one.

#include "ads/contracts/AdsPlacementsSettings.h"
#include "ads/contracts/IAdsService.h"
#include "analytics/contracts/GameAnalyticsResourceAnalyticsController.h"
#include "analytics/contracts/IAnalyticsService.h"
#include "analytics/contracts/StoreAnalyticsController.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "services/economy/ICurrencyService.h"
#include "services/economy/StoreData.h"
#include "services/save/IPreferenceManager.h"
#include "services/time/RealtimeTimersControl.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/roulette/RouletteCanvasWindowElementController.h"
#include "ui/screens/store/StoreCurrencyRouletteInfoPopupController.h"
#include "ui/screens/store/StoreFreeRouletteInfoPopupController.h"
#include "ui/screens/store/StorePopupsInfoWindowsElement.h"
#include "ui/screens/windows/RouletteCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI {

using Currency::CurrencyType;
using Roulette::RouletteType;
using Services::Analytics::GameAnalyticsResourceAnalyticsController;
using Services::Analytics::StoreAnalyticsController;

namespace {

/// Hides the shown window (and the store) at once and opens the roulette
/// with its way back.
void OpenRouletteWindow(ICanvasService* canvas, RouletteReturnPoint returnPoint) {
    if (!canvas) return;
    // Read once, before anything is hidden, because the store check below compares against it to
    // avoid hiding the same window twice.
    CanvasWindow* active = canvas->ActiveWindow();
    if (active) canvas->HideWindow(*active, true);
    // The store may show outside the window stack (the roulette's way back
    // shows it so); it hides with the active window all the same.
    if (auto* store = canvas->FindWindow(typeid(StoreCanvasWindow)); store && store != active &&
                                                                      store->gameObject()->activeSelf())
        canvas->HideWindow(*store, true);
    if (auto* roulette = canvas->GetWindow<RouletteCanvasWindow>()) {
        // The way back is set before Show, so the window already has it when it opens.
        roulette->SetRouletteClosePath(returnPoint);
        roulette->Show(false);
    }
}

template <class T>
T* FetchController(Services::Analytics::IAnalyticsService* analytics) {
    // Without an analytics service the controller is null, so each send below tests its own
    // pointer first.
    return analytics ? analytics->GetAnalyticsController<T>() : nullptr;
}

}  // namespace

// ---- StoreRouletteInfoPopupController -------------------------------------------------------

void StoreRouletteInfoPopupController::ConstructAdded(
    engine::Optional<Currency::ICurrencyService> currency,
    engine::Optional<Services::Analytics::IAnalyticsService> analytics,
    engine::Optional<RouletteCanvasWindowElementController> roulette) {
    currencyService = currency.Get();
    // The service is kept as a shared pointer, while the controller fetched from it below is only
    // a raw one.
    analyticsService_ = analytics.Get();
    rouletteCanvasWindowElementController = roulette.Get();
    gameAnalyticsResourceAnalyticsController =
        FetchController<GameAnalyticsResourceAnalyticsController>(analyticsService_.get());
}

StoreCanvasWindow* StoreRouletteInfoPopupController::Store() const {
    // Null without a canvas service or a store window; both the overlay and the currency bar are
    // reached through this.
    return canvasService ? canvasService->GetWindow<StoreCanvasWindow>() : nullptr;
}

BlackoutCanvasWindowElement* StoreRouletteInfoPopupController::blackoutCanvasWindowElement() const {
    StoreCanvasWindow* store = Store();
    return store ? store->Blackout() : nullptr;
}

// ---- StoreCurrencyRouletteInfoPopupController ---------------------------------------------

void StoreCurrencyRouletteInfoPopupController::Construct(
    engine::Optional<Services::Analytics::IAnalyticsService> analytics,
    engine::Optional<RouletteTable> datas) {
    storeRouletteDatas = datas.Get();
    // Only the controller pointer is kept here, since ConstructAdded already stores the service
    // itself.
    storeAnalyticsController = FetchController<StoreAnalyticsController>(analytics.Get().get());
}

int StoreCurrencyRouletteInfoPopupController::Cost() const {
    StoreButtonsDataInstaller::StoreRouletteData data;
    // The table is read at each call, so the label and the charge go through the same lookup.
    if (!storeRouletteDatas || !storeRouletteDatas->TryGetValue(rouletteType, data)) return 0;
    return data.GemsCost;
}

void StoreCurrencyRouletteInfoPopupController::Initialize() {
    PopupWindowController::Initialize();
    Wire(buyRoulette.get(), [this] { PlayRoulette(); });
    // The label is filled once, here, while PlayRoulette asks for the cost again when the player
    // pays.
    if (engine::Text* text = costText.get())
        text->SetText(Module::General::SafeStringFormat(costTextKey, Cost()));
}

void StoreCurrencyRouletteInfoPopupController::SetButtonsStatus(bool isInteractable) {
    // The base handles the inherited buttons; the buy button joins them so that one call locks the
    // whole popup.
    PopupWindowController::SetButtonsStatus(isInteractable);
    if (engine::Button* b = buyRoulette.get()) b->SetInteractable(isInteractable);
}

void StoreCurrencyRouletteInfoPopupController::PlayRoulette() {
    PlayButtonSound();
    // Locked before the balance is read, so a second click cannot pay for a second spin.
    SetButtonsStatus(false);
    if (!currencyService) return;
    const int cost = Cost();
    StoreCanvasWindow* store = Store();
    // With a cost of 100, a balance of 99 ends here with nothing taken, while 100 pays and leaves
    // 0. This popup closes before the other opens, as both sit over the store's overlay.
    if (currencyService->GetCurrencyValue(costCurrencyType) < static_cast<float>(cost)) {
        ClosePopup();
        if (auto* popups = store ? store->Popups() : nullptr) popups->OpenStoreNotEnoughPopup();
        return;
    }
    // Everything after this line takes the price as paid, so the balance check has to stay above
    // it. A missing store, analytics controller or currency bar does not stop the spin from here
    // on.
    currencyService->SubtractCurrencyValue({{costCurrencyType, static_cast<float>(cost)}});
    if (gameAnalyticsResourceAnalyticsController)
        gameAnalyticsResourceAnalyticsController->SendEventRouletteByGemsLost(costCurrencyType, cost);
    if (storeAnalyticsController) storeAnalyticsController->SendEventRoulette(rouletteType, false);
    if (CurrencyCanvasWindowElement* bar = store ? store->CurrencyBar() : nullptr) {
        // Refreshes only the value of the currency that was spent. Another currency type logs an
        // error, but the spin still goes on because it has been paid for.
        switch (costCurrencyType) {
            case CurrencyType::Gems:
                bar->UpdateGemsValueVisualImmediately(0);
                break;
            case CurrencyType::Tickets:
                bar->UpdateTicketsValueVisualImmediately(0);
                break;
            case CurrencyType::Coins:
                bar->UpdateCoinsValueVisualImmediately(0);
                break;
            default:
                engine::Debug::LogError(
                    Module::General::SafeStringFormat("Unknown {0}!", costCurrencyType));
        }
    }
    // The type is set before the window opens. The second argument is the ad flag, where the free
    // popup passes isAd; a paid spin is never an ad spin.
    if (rouletteCanvasWindowElementController)
        rouletteCanvasWindowElementController->SetRouletteType(rouletteType, false);
    // A two-way choice: Common comes back to the common popup and any other type to the rare one.
    OpenRouletteWindow(canvasService, rouletteType == RouletteType::Common
                                          ? RouletteReturnPoint::StoreWithCommonRoulettePopup
                                          : RouletteReturnPoint::StoreWithRareRoulettePopup);
}

// ---- StoreFreeRouletteInfoPopupController ---------------------------------------------------

void StoreFreeRouletteInfoPopupController::Construct(
    engine::Optional<Services::IPreferenceManager> prefs,
    engine::Optional<Services::Ads::IAdsService> ads,
    engine::Optional<Services::RealtimeTimersControl> timers,
    engine::Optional<Services::Analytics::IAnalyticsService> analytics,
    engine::Optional<Services::Ads::AdsPlacementsSettings> placements) {
    preferenceManager = prefs.Get();
    adsService = ads.Get();
    realtimeTimersControl = timers.Get();
    adsPlacementsSettings = placements.Get();
    storeAnalyticsController = FetchController<StoreAnalyticsController>(analytics.Get().get());
    // Looked up once by key and kept. A null timer counts as not running when the panels are
    // updated.
    realtimeTimer = realtimeTimersControl ? realtimeTimersControl->GetRealtimeTimer(realtimeTimerKey)
                                          : nullptr;
}

FreeRoulettePanels StoreFreeRouletteInfoPopupController::Panels() const {
    // Filled by position, in the same order as in the store's free button.
    return {timerPanel.get(),          timerText.get(),      freeRoulettePanel.get(),
            countFreeRouletteText.get(), adRoulettePanel.get(), countAdRouletteText.get(),
            endTryPanelMessage.get()};
}

void StoreFreeRouletteInfoPopupController::Initialize() {
    Wire(freeRouletteButton.get(), [this] { OnFreeRouletteButtonClick(); });
    Wire(adRouletteButton.get(), [this] { OnAdRouletteButtonClick(); });
    PopupWindowController::Initialize();
}

void StoreFreeRouletteInfoPopupController::OpenPopup() {
    PopupWindowController::OpenPopup();
    // The counts and the timer may have changed since the last show, so the panels are refreshed
    // at each open.
    UpdatePanelsVisuals();
}

void StoreFreeRouletteInfoPopupController::SetButtonsStatus(bool isInteractable) {
    PopupWindowController::SetButtonsStatus(isInteractable);
    // Both spin buttons are locked together, so a click on one cannot be followed by a spin from
    // the other.
    if (engine::Button* b = freeRouletteButton.get()) b->SetInteractable(isInteractable);
    if (engine::Button* b = adRouletteButton.get()) b->SetInteractable(isInteractable);
}

void StoreFreeRouletteInfoPopupController::Update() { Panels().UpdateTimerText(realtimeTimer); }

void StoreFreeRouletteInfoPopupController::UpdatePanelsVisuals() {
    // Without a preference manager there are no counts to show, and the panels stay as they are.
    if (!preferenceManager) return;
    Panels().Update(*preferenceManager->LoadValue<StoreData>(),
                    realtimeTimer && realtimeTimer->IsTimerActive());
}

void StoreFreeRouletteInfoPopupController::OnFreeRouletteButtonClick() {
    if (uiSoundManager) uiSoundManager->PlaySound(Audio::SoundType::GemsSound, false);
    SetButtonsStatus(false);
    if (!preferenceManager) return;
    const std::shared_ptr<StoreData> data = preferenceManager->LoadValue<StoreData>();
    // Checked on freshly loaded data, before the event is sent: a count of 0 stops here with
    // nothing changed, a count of 1 goes on and is saved as 0.
    if (data->FreeSpinCount() < 1) return;
    if (storeAnalyticsController) storeAnalyticsController->SendEventRoulette(RouletteType::Free, false);
    data->SetFreeSpinCount(data->FreeSpinCount() - 1);
    // Saved before PlayRoulette, whose last step loads the data again to show the lowered count.
    preferenceManager->SaveValue(data);
    // An earlier ad spin on this popup may have left the flag true, so it is reset before
    // PlayRoulette reads it.
    isAd = false;
    PlayRoulette();
}

void StoreFreeRouletteInfoPopupController::OnAdRouletteButtonClick() {
    if (uiSoundManager) uiSoundManager->PlaySound(Audio::SoundType::GemsSound, false);
    SetButtonsStatus(false);
    if (!preferenceManager || !currencyService) return;
    const std::shared_ptr<StoreData> data = preferenceManager->LoadValue<StoreData>();
    if (data->AdsSpinCount() <= 0) return;
    // Taken and saved before the way of paying is chosen, so the ticket and the ad share this
    // step. The ad's callback does not touch the count: with 3 spins left, either way saves 2.
    data->SetAdsSpinCount(data->AdsSpinCount() - 1);
    preferenceManager->SaveValue(data);
    // The cast drops any fraction, so a balance of 0.9 counts as no ticket and leads to the ad,
    // while 1 pays with the ticket.
    if (static_cast<int>(currencyService->GetCurrencyValue(CurrencyType::Tickets)) < 1) {
        // The ad may end after the popup is gone. The callback therefore goes through this
        // reference and leaves when it yields null, instead of using a plain this.
        engine::Ref<StoreFreeRouletteInfoPopupController> self(this);
        if (adsService)
            adsService->TryShowAd(
                Services::Ads::AdType::Rewarded,
                [self](bool success) {
                    StoreFreeRouletteInfoPopupController* popup = self.get();
                    if (!popup) return;
                    // Runs for a failed ad as well, because the saved count was already lowered
                    // before the ad was requested.
                    popup->UpdatePanelsVisuals();
                    if (!success) return;
                    // Set only once the ad has succeeded, and before PlayRoulette, which passes it
                    // on to the roulette window's controller.
                    popup->isAd = true;
                    popup->PlayRoulette();
                },
                adsPlacementsSettings ? adsPlacementsSettings->RewRoulettePlacementKey()
                                      : std::string());
        // Sent from here and not from the callback, so it goes out whatever the ad's result.
        if (storeAnalyticsController) storeAnalyticsController->SendEventRoulette(RouletteType::Free, true);
        return;
    }
    // From here on the player has at least one ticket, and exactly one is taken.
    currencyService->SubtractCurrencyValue({{CurrencyType::Tickets, 1.0f}});
    if (gameAnalyticsResourceAnalyticsController)
        gameAnalyticsResourceAnalyticsController->SendEventFreeRouletteLost(CurrencyType::Tickets, 1);
    StoreCanvasWindow* store = Store();
    if (CurrencyCanvasWindowElement* bar = store ? store->CurrencyBar() : nullptr)
        bar->UpdateTicketsValueVisualImmediately(0);
    if (storeAnalyticsController) storeAnalyticsController->SendEventRoulette(RouletteType::Free, true);
    // A ticket spin is reported to the store analytics as an ad spin, yet the roulette gets false:
    // only a watched ad sets this flag.
    isAd = false;
    PlayRoulette();
}

void StoreFreeRouletteInfoPopupController::PlayRoulette() {
    // Relies on the click handlers having set isAd and taken the spin; this method checks neither
    // the counts nor the payment.
    if (rouletteCanvasWindowElementController)
        rouletteCanvasWindowElementController->SetRouletteType(RouletteType::Free, isAd);
    OpenRouletteWindow(canvasService, RouletteReturnPoint::StoreWithFreeRoulettePopup);
    // A running timer is left alone, so only the first spin starts the countdown and later ones do
    // not push the refill back.
    if (realtimeTimersControl && !realtimeTimersControl->IsTimerActive(realtimeTimerKey))
        realtimeTimersControl->ActivateTimer(realtimeTimerKey);
    // Comes last, so the panels are drawn from the lowered count and from the timer's state after
    // it was started.
    UpdatePanelsVisuals();
}

}  // namespace Brawnex::UI
