/*
 * Sells a given number of coins for gems. SetNeededCoinsCount fixes the amount and its price, and
 * the accept button later charges exactly those stored numbers, so it must run before the popup is
 * offered. The balances change first and the counters and flight follow, so missing visuals do not
 * affect the purchase.
 */
#include "ui/screens/main_menu/MainMenuNotEnoughCoinsPopupController.h"

#include <string>

#include "engine/core/Transform.h"
#include "library/extensions/Extensions.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/framework/windows/ExpendableElementsCanvasWindow.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/main_menu/MainMenuPopupsWindowElement.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::UI {

using Currency::CurrencyType;

void MainMenuNotEnoughCoinsPopupController::ConstructCurrencyService(
    Currency::ICurrencyService& currency) {
    // Kept as a plain pointer without ownership: the service must outlive this popup.
    currencyService = &currency;
}

void MainMenuNotEnoughCoinsPopupController::Initialize() {
    NotEnoughCurrencyPopupController::Initialize();
    UpdateTexts();
}

void MainMenuNotEnoughCoinsPopupController::UpdateTexts() {
    if (engine::Text* text = coinsText.get()) text->SetText(std::to_string(coinsCount));
    if (engine::Text* text = costText.get())
        text->SetText(Module::General::SafeStringFormat(costTextTemplate, gemsCost));
}

void MainMenuNotEnoughCoinsPopupController::SetNeededCoinsCount(int coins) {
    // The fraction is dropped: 95 coins at 10 per gem cost 9 gems. The multiplier must not be 0,
    // since the quotient would have no int value.
    gemsCost = static_cast<int>(static_cast<float>(coins) / gemsToCoinsMultiplier);
    coinsCount = coins;
    UpdateTexts();
}

void MainMenuNotEnoughCoinsPopupController::OnAcceptButtonClick() {
    PlayButtonSound();
    // Closed before the gems check, so the not-enough-gems popup does not open on top of this one.
    ClosePopup();
    if (!currencyService || !canvasService) return;
    auto* menu = canvasService->GetWindow<MainMenuCanvasWindow>();
    // A balance equal to the price is enough: 9 gems pay for a price of 9.
    if (currencyService->GetCurrencyValue(CurrencyType::Gems) < static_cast<float>(gemsCost)) {
        if (menu)
            if (auto* popups = menu->GetCanvasWindowElement<MainMenuPopupsWindowElement>())
                popups->OpenNotEnoughCurrencyPopupController();
        return;
    }
    currencyService->SubtractCurrencyValue({{CurrencyType::Gems, static_cast<float>(gemsCost)}});
    currencyService->AddCurrencyValue(
        std::vector<Currency::CurrencyValue>{{CurrencyType::Coins, static_cast<float>(coinsCount)}});
    if (!menu) return;
    auto* bar = menu->GetCanvasWindowElement<CurrencyCanvasWindowElement>();
    if (!bar) return;
    bar->UpdateGemsValueVisualImmediately(0);
    auto* flyIn = canvasService->GetWindow<ExpendableElementsCanvasWindow>();
    engine::Button* accept = goToShopButton.get();
    // The coins are already credited; the flight only shows them travelling from the button to the
    // counter, and is skipped if either end is missing.
    if (flyIn && accept && bar->CoinsCounterVisual())
        flyIn->Play(CurrencyType::Coins, coinsCount, accept->transform()->position(),
                    bar->CoinsCounterVisual(), {});
}

}  // namespace Brawnex::UI
