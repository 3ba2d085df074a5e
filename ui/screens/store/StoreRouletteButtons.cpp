// The store's roulette buttons and the ad-spin label.

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "services/economy/ICurrencyService.h"
#include "services/economy/StoreData.h"
#include "services/save/IPreferenceManager.h"
#include "services/time/RealtimeTimersControl.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/store/SpinTextIconVisual.h"
#include "ui/screens/store/StoreCurrencyRouletteButtonControl.h"
#include "ui/screens/store/StoreFreeRouletteButtonControl.h"
#include "ui/screens/store/StorePopupsInfoWindowsElement.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI {

using Audio::SoundType;
using Currency::CurrencyType;
using Roulette::RouletteType;

// ---- StoreRouletteButtonControl ----------------------------------------------------------

void StoreRouletteButtonControl::Construct(engine::Optional<ICanvasService> canvas,
                                           engine::Optional<UiSoundManager> sounds,
                                           engine::Optional<Currency::ICurrencyService> currency) {
    canvasService = canvas.Get();
    uiSoundManager = sounds.Get();
    currencyService = currency.Get();
}

void StoreRouletteButtonControl::Wire(engine::Button* button, std::function<void()> handler) {
    // A null button is skipped and leaves no record, so a layout without it still starts.
    if (!button) return;
    wired_.emplace_back(button, button->onClick.AddListener(std::move(handler)));
}

void StoreRouletteButtonControl::Initialize() {
    // The lambdas call the virtual handlers, so a click reaches the derived class's choice. They
    // hold a plain this, which is why OnDestroy must remove them.
    Wire(openPopupButton.get(), [this] { OnOpenRoulettePopupButtonClick(); });
    Wire(infoPopupButton.get(), [this] { OnOpenInfoPopupButtonClick(); });
}

void StoreRouletteButtonControl::OnDestroy() {
    // A button may be gone by now; get() then gives null and there is nothing to detach from.
    for (auto& [button, handle] : wired_)
        if (engine::Button* b = button.get()) b->onClick.RemoveListener(handle);
    wired_.clear();
}

StorePopupsInfoWindowsElement* StoreRouletteButtonControl::Popups() const {
    // Looked up at each call, so the control keeps no pointer to the store window.
    auto* store = canvasService ? canvasService->GetWindow<StoreCanvasWindow>() : nullptr;
    return store ? store->Popups() : nullptr;
}

void StoreRouletteButtonControl::PlaySound(SoundType type) {
    if (uiSoundManager) uiSoundManager->PlaySound(type, false);
}

// ---- StoreCurrencyRouletteButtonControl ----------------------------------------------------

void StoreCurrencyRouletteButtonControl::ConstructPrices(engine::Optional<RouletteTable> datas) {
    storeRouletteDatas = datas.Get();
}

void StoreCurrencyRouletteButtonControl::Initialize() {
    StoreRouletteButtonControl::Initialize();
    StoreButtonsDataInstaller::StoreRouletteData data;
    // The table must be injected before this runs, since the price is read here once and then used
    // by both the label and the click check. A type without a row leaves the cost at 0 and logs an
    // error; without a table it stays 0 with no message.
    if (storeRouletteDatas && storeRouletteDatas->TryGetValue(storeRouletteType, data))
        currencyCost = data.GemsCost;
    else if (storeRouletteDatas)
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Not found roulette price for <b>{0}</b>! Check StoreButtonsDataInstaller.",
            storeRouletteType));
    if (engine::Text* text = costText.get())
        text->SetText(Module::General::SafeStringFormat(costTextTemplate, currencyCost));
}

void StoreCurrencyRouletteButtonControl::OnOpenRoulettePopupButtonClick() {
    // Only compares, takes nothing: the price is paid in the info popup. With a cost of 50, a
    // balance of 49 opens the not-enough popup and exactly 50 goes through. Without a currency
    // service the check is skipped.
    if (currencyService &&
        currencyService->GetCurrencyValue(CurrencyType::Gems) < static_cast<float>(currencyCost)) {
        if (StorePopupsInfoWindowsElement* popups = Popups()) popups->OpenStoreNotEnoughPopup();
        return;
    }
    OnOpenInfoPopupButtonClick();
}

void StoreCurrencyRouletteButtonControl::OnOpenInfoPopupButtonClick() {
    StorePopupsInfoWindowsElement* popups = Popups();
    // One class serves both paid roulettes, so the type field picks the popup. The click sound
    // plays even when the popups are not found. A type such as Free logs an error, with no popup
    // and no sound.
    switch (storeRouletteType) {
        case RouletteType::Common:
            if (popups) popups->OpenCommonRoulettePopup();
            PlaySound(SoundType::BaseButtonSound);
            return;
        case RouletteType::Rare:
            if (popups) popups->OpenRareRoulettePopup();
            PlaySound(SoundType::BaseButtonSound);
            return;
        default:
            engine::Debug::LogError(
                Module::General::SafeStringFormat("Unknown roulette type {0}", storeRouletteType));
    }
}

// ---- StoreFreeRouletteButtonControl --------------------------------------------------------

void StoreFreeRouletteButtonControl::ConstructTimer(
    engine::Optional<Services::IPreferenceManager> prefs,
    engine::Optional<Services::RealtimeTimersControl> timers) {
    preferenceManager = prefs.Get();
    std::shared_ptr<Services::RealtimeTimersControl> control = timers.Get();
    // A null timer counts as over in the check below, so the spins are refilled in that case too.
    realtimeTimer = control ? control->GetRealtimeTimer(realtimeTimerKey) : nullptr;
    // Refilled here only: the store is built once, at start-up.
    if (preferenceManager && (!realtimeTimer || realtimeTimer->IsTimeOver())) {
        // The refill is saved before UpdatePanelsVisuals runs, because that method loads the data
        // again and has to show the new counts.
        const std::shared_ptr<StoreData> data = preferenceManager->LoadValue<StoreData>();
        data->ReviveRoulettes();
        preferenceManager->SaveValue(data);
    }
    UpdatePanelsVisuals();
}

FreeRoulettePanels StoreFreeRouletteButtonControl::Panels() const {
    // Filled by position: the order here must follow what FreeRoulettePanels expects, or a count
    // would land in the wrong text.
    return {timerPanel.get(),          timerText.get(),      freeRoulettePanel.get(),
            countFreeRouletteText.get(), adRoulettePanel.get(), countAdRouletteText.get(),
            endTryPanelMessage.get()};
}

void StoreFreeRouletteButtonControl::UpdatePanelsVisuals() {
    // OnEnable calls this too; until ConstructTimer has set the manager, the panels stay as they
    // are.
    if (!preferenceManager) return;
    Panels().Update(*preferenceManager->LoadValue<StoreData>(),
                    realtimeTimer && realtimeTimer->IsTimerActive());
}

void StoreFreeRouletteButtonControl::Update() { Panels().UpdateTimerText(realtimeTimer); }

void StoreFreeRouletteButtonControl::Initialize() {
    StoreRouletteButtonControl::Initialize();
    // Shares the first button's handler. Wire records it as well, so the base OnDestroy detaches
    // it with the others.
    Wire(secondOpenPopupButton.get(), [this] { OnOpenRoulettePopupButtonClick(); });
}

void StoreFreeRouletteButtonControl::OpenFreePopup() {
    if (StorePopupsInfoWindowsElement* popups = Popups()) popups->OpenFreeRoulettePopup();
    PlaySound(SoundType::BaseButtonSound);
}

void StoreFreeRouletteButtonControl::OnOpenRoulettePopupButtonClick() { OpenFreePopup(); }

void StoreFreeRouletteButtonControl::OnOpenInfoPopupButtonClick() { OpenFreePopup(); }

// ---- SpinTextIconVisual --------------------------------------------------------------------

void SpinTextIconVisual::Construct(engine::Optional<Currency::ICurrencyService> currency) {
    currencyService = currency.Get();
}

void SpinTextIconVisual::Start() {
    // The flag keeps a second call from subscribing twice, which would lose the first handle.
    // Without a currency service the label keeps its text.
    if (!currencyService || subscribed_) return;
    subscribed_ = true;
    currencyChange_ = currencyService->OnCurrencyValueChange().Subscribe([this](CurrencyType type) {
        if (type == CurrencyType::Tickets) UpdateText();
    });
    // Sets the first text without waiting for the ticket count to change.
    UpdateText();
}

void SpinTextIconVisual::OnDestroy() {
    // The callback holds a plain this, so it must be removed before the object goes. The flag
    // limits this to a subscription that was really made.
    if (subscribed_ && currencyService)
        currencyService->OnCurrencyValueChange().Unsubscribe(currencyChange_);
    subscribed_ = false;
}

void SpinTextIconVisual::UpdateText() {
    engine::Text* label = text.get();
    if (!label || !currencyService) return;
    // With 1 ticket the ticket template shows, with 0 the ad template, in line with how the
    // popup's ad spin is paid.
    label->SetText(currencyService->GetCurrencyValue(CurrencyType::Tickets) > 0 ? ticketIconTemplate
                                                                               : adIconTemplate);
}

}  // namespace Brawnex::UI
