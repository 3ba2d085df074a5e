// The store buttons: the base, the currency-paid button and the coin pack.

#include "analytics/contracts/GameAnalyticsResourceAnalyticsController.h"
#include "analytics/contracts/IAnalyticsService.h"
#include "analytics/contracts/StoreAnalyticsController.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "services/economy/ICurrencyService.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/framework/windows/ExpendableElementsCanvasWindow.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/store/StoreButtonCoins.h"
#include "ui/screens/store/StorePopupsInfoWindowsElement.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI {

using Currency::CurrencyType;
using Services::Analytics::GameAnalyticsResourceAnalyticsController;

// ---- StoreButton -------------------------------------------------------------------------

void StoreButton::Construct(engine::Optional<ICanvasService> canvas,
                            engine::Optional<Services::Analytics::IAnalyticsService> analytics,
                            engine::Optional<UiSoundManager> sounds,
                            engine::Optional<Currency::ICurrencyService> currency,
                            engine::Optional<Services::IPreferenceManager> prefs) {
    canvasService = canvas.Get();
    analyticsService = analytics.Get();
    uiSoundManager = sounds.Get();
    currencyService = currency.Get();
    preferenceManager = prefs.Get();
}

void StoreButton::Initialize() {
    // Guards against a second listener, with which one tap would run the purchase twice. If the
    // button is missing, wired_ stays false and a later Initialize tries again.
    if (!wired_)
        if (engine::Button* b = buyProductButton.get()) {
            // The listener captures this, so it must be removed before the object dies; OnDestroy
            // does that through DeInitialize. The call is virtual, so a tap reaches the derived
            // button's handler.
            buyClick_ = b->onClick.AddListener([this] { OnBuyProductButtonClick(); });
            wired_ = true;
        }
    // Outside the wiring guard, so it is looked up again at each Initialize. Construct has to run
    // first, or analyticsService is still null and purchases go unreported.
    gameAnalyticsResourceAnalyticsController =
        analyticsService
            ? analyticsService->GetAnalyticsController<GameAnalyticsResourceAnalyticsController>()
            : nullptr;
}

void StoreButton::DeInitialize() {
    if (!wired_) return;
    // When the button is already gone there is nothing to remove, but the flag is still cleared so
    // that a later Initialize can wire again.
    if (engine::Button* b = buyProductButton.get()) b->onClick.RemoveListener(buyClick_);
    wired_ = false;
}

void StoreButton::SetBuyButtonInteractable(bool value) {
    if (engine::Button* b = buyProductButton.get()) b->SetInteractable(value);
}

StoreCanvasWindow* StoreButton::Store() const {
    return canvasService ? canvasService->GetWindow<StoreCanvasWindow>() : nullptr;
}

void StoreButton::PlaySound(Audio::SoundType type) {
    if (uiSoundManager) uiSoundManager->PlaySound(type, false);
}

// ---- StoreButtonCurrencyApply --------------------------------------------------------------

bool StoreButtonCurrencyApply::IsCanBuyProduct() const {
    // Without a currency service nothing can be bought, so a tap ends in OnBuyProductFailed.
    return currencyService && currencyService->IsEnoughCurrency(applyCurrencyType, Cost());
}

void StoreButtonCurrencyApply::Initialize() {
    // Asks the derived class for Cost, so whatever Cost reads must be injected before Initialize;
    // for a coin pack that is the table from ConstructCoins.
    OnUpdateCostTexts();
    StoreButton::Initialize();
}

void StoreButtonCurrencyApply::OnUpdateCostTexts() {
    if (engine::Text* text = priceText.get())
        text->SetText(Module::General::SafeStringFormat(costCurrencyKey, static_cast<double>(Cost())));
}

void StoreButtonCurrencyApply::OnBuyProductButtonClick() {
    PlaySound(Audio::SoundType::InappBuy);
    // Balance check and purchase happen in the same call. The success handler does not check the
    // balance again, so it should be reached through this test.
    if (IsCanBuyProduct())
        OnBuyProductSuccess();
    else
        OnBuyProductFailed();
}

// ---- StoreButtonCoins ----------------------------------------------------------------------

void StoreButtonCoins::ConstructCoins(engine::Optional<CoinsButtonsTable> datas) {
    storeCoinsButtonDatas = datas.Get();
}

const StoreButtonCoins::StoreCoinsButtonData* StoreButtonCoins::Data() const {
    // A scene composed without the store's tables (the windows' own tests)
    // sells nothing and says nothing.
    if (!storeCoinsButtonDatas) return nullptr;
    // The key is tested before the lookup below, so a pack left out of the table yields null and a
    // log entry instead of an indexed access.
    if (!storeCoinsButtonDatas->ContainsKey(storeCoinsButtonKey)) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Not found coins pack data for <b>{0}</b>! Check StoreButtonsDataInstaller.",
            storeCoinsButtonKey));
        return nullptr;
    }
    const CoinsButtonsTable& table = *storeCoinsButtonDatas;
    // Points into the table, which storeCoinsButtonDatas keeps alive. Callers use the entry within
    // their own call and do not store it.
    return &table[storeCoinsButtonKey];
}

float StoreButtonCoins::Cost() const {
    const StoreCoinsButtonData* data = Data();
    // A missing entry costs 0, a price that even an empty balance covers. That is why
    // OnBuyProductButtonClick checks Data before it lets the base class compare balances.
    return data ? static_cast<float>(data->GemsCost) : 0.0f;
}

void StoreButtonCoins::Initialize() {
    if (const StoreCoinsButtonData* data = Data())
        if (engine::Text* text = rewardCountText.get()) text->SetText(std::to_string(data->CoinsGetting));
    StoreButtonCurrencyApply::Initialize();
    storeAnalytics_ =
        analyticsService
            ? analyticsService->GetAnalyticsController<Services::Analytics::StoreAnalyticsController>()
            : nullptr;
}

void StoreButtonCoins::OnBuyProductButtonClick() {
    // Stops ahead of the base handler, so a pack without data plays no purchase sound and opens no
    // popup.
    if (!Data()) return;
    StoreButtonCurrencyApply::OnBuyProductButtonClick();
}

void StoreButtonCoins::OnBuyProductSuccess() {
    const StoreCoinsButtonData* data = Data();
    if (!data || !currencyService) return;
    // Cost and coins are fixed here once, so the balance, the fly-in and analytics share the same
    // numbers. A pack of 1000 coins for 50 gems subtracts 50, adds 1000 and reports 1000 gained
    // and 50 lost.
    const int cost = static_cast<int>(Cost());
    const int coins = data->CoinsGetting;
    // Both balances change before any visual step, so the purchase is complete even if the store
    // window or the fly-in window is absent.
    currencyService->SubtractCurrencyValue({{applyCurrencyType, static_cast<float>(cost)}});
    currencyService->AddCurrencyValue(
        std::vector<Currency::CurrencyValue>{{CurrencyType::Coins, static_cast<float>(coins)}});
    StoreCanvasWindow* store = Store();
    CurrencyCanvasWindowElement* bar = store ? store->CurrencyBar() : nullptr;
    if (bar) bar->UpdateGemsValueVisualImmediately(0);
    // static_cast makes no run-time check: it relies on FindWindow returning either null or a
    // window of the type asked for.
    auto* flyIn = canvasService ? static_cast<ExpendableElementsCanvasWindow*>(
                                      canvasService->FindWindow(typeid(ExpendableElementsCanvasWindow)))
                                : nullptr;
    // The coins start from this button's position. Without the currency bar the target counter is
    // passed as null.
    if (flyIn)
        flyIn->Play(CurrencyType::Coins, coins, transform()->position(),
                    bar ? bar->CoinsCounterVisual() : nullptr, {});
    PlaySound(Audio::SoundType::CoinsSound);
    if (storeAnalytics_) storeAnalytics_->SendEventCoinsConverting(coins);
    // The gain is reported as coins, the loss in applyCurrencyType, so a pack priced in another
    // currency is still reported under the right one.
    if (gameAnalyticsResourceAnalyticsController) {
        gameAnalyticsResourceAnalyticsController->SendEventStorePackPurchase(CurrencyType::Coins, coins);
        gameAnalyticsResourceAnalyticsController->SendEventStorePackLost(applyCurrencyType, cost);
    }
}

void StoreButtonCoins::OnBuyProductFailed() {
    StoreCanvasWindow* store = Store();
    // With no store window or no popups part, a failed purchase ends here without a message.
    if (auto* popups = store ? store->Popups() : nullptr) popups->OpenStoreNotEnoughPopup();
}

}  // namespace Brawnex::UI
