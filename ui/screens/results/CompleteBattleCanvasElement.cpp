/*
 * Drives the reward part of a result window through the window's show and hide calls, leaving the
 * actual return to its controller. Initialize wires the buttons; ShowBegin disables them, fills
 * the totals, hides the plain reward button behind a timer and sets the coins counter back;
 * ShowEnd enables them and starts the standings. A click passes the controller a callback that
 * switches the buttons off, so they react to the outcome and not to the click itself.
 */
#include "ui/screens/results/CompleteBattleCanvasElement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "library/extensions/Extensions.h"
#include "services/battle/ICharacterBattleResultController.h"
#include "ui/framework/CanvasWindow.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/results/CompleteBattleCanvasElementController.h"

namespace Brawnex::UI {

CompleteBattleCanvasElement::~CompleteBattleCanvasElement() {
    tween.Kill();
}

void CompleteBattleCanvasElement::Construct(engine::Optional<IBattleService> battle,
                                            ICanvasService& canvas,
                                            engine::Optional<Currency::ICurrencyService> currencies) {
    battleService = std::move(battle);
    canvasService = &canvas;
    currencyService = std::move(currencies);
}

void CompleteBattleCanvasElement::Initialize() {
    // A second Initialize would otherwise add a second listener to each button and overwrite the
    // handles needed to remove the first.
    if (isWired) return;
    isWired = true;
    // The controller has to be set before this point, or it does not get to subscribe to the
    // battle's end.
    if (completeBattleController) completeBattleController->Initialize();
    if (getMultipleRewardText)
        getMultipleRewardText->SetText(
            Module::General::SafeStringFormat("{0}x", std::to_string(rewardMultiplier)));
    // DisableButtons only builds the callback here; the controller runs it once the return is
    // completed.
    if (engine::Button* button = getRewardButton.get())
        rewardHandle = button->onClick.AddListener([this] { OnGetRewardButton(DisableButtons()); });
    if (engine::Button* button = getMultipleRewardButton.get())
        multipleHandle =
            button->onClick.AddListener([this] { OnMultipleRewardButton(DisableButtons()); });
}

void CompleteBattleCanvasElement::DeInitialize() {
    if (!isWired) return;
    isWired = false;
    if (engine::Button* button = getRewardButton.get()) button->onClick.RemoveListener(rewardHandle);
    if (engine::Button* button = getMultipleRewardButton.get())
        button->onClick.RemoveListener(multipleHandle);
}

CompleteBattleCanvasElement::Callback CompleteBattleCanvasElement::DisableButtons() {
    // The callback may run much later, for example after an ad, so it holds a Ref and does nothing
    // if this part is gone.
    engine::Ref<CompleteBattleCanvasElement> self(this);
    return [self] {
        if (CompleteBattleCanvasElement* part = self.get()) part->SetButtonsInteractableStatus(false);
    };
}

void CompleteBattleCanvasElement::SetButtonsInteractableStatus(bool status) {
    if (getRewardButton) getRewardButton->SetInteractable(status);
    if (getMultipleRewardButton) getMultipleRewardButton->SetInteractable(status);
}

void CompleteBattleCanvasElement::OnCanvasWindowShowBegin() {
    SetButtonsInteractableStatus(false);
    if (battleResultInfoPanel && battleService) {
        const ICharacterBattleResultController& results =
            battleService->PlayerCharacterBattleResultsController();
        battleResultInfoPanel->SetPlayerStatisticData(
            results.TotalCoinsReward(), results.TotalGemsReward(), results.CoinsByKill(),
            results.CoinsByPlace(), results.GemsByPlace(), results.PlayerPlace(),
            results.PlayerKills());
    }
    // A timer left from an earlier show would otherwise bring the button up too soon.
    tween.Kill();
    if (engine::Button* button = getRewardButton.get()) {
        // Hiding is separate from the interactable flag: ShowEnd may enable the button while it is
        // still hidden, and it can be clicked as soon as the timer shows it.
        button->gameObject()->SetActive(false);
        engine::Ref<engine::Button> ref(button);
        tween = engine::Tween::DelayedCall(
            static_cast<float>(buttonActivationDelay),
            [ref] {
                if (engine::Button* b = ref.get()) b->gameObject()->SetActive(true);
            },
            true);
    }
    if (completeBattleController) completeBattleController->PlayCompleteGameSound();
    ResetCoinsCounter();
}

void CompleteBattleCanvasElement::OnCanvasWindowShowEnd() {
    SetButtonsInteractableStatus(true);
    if (battleResultInfoPanel) battleResultInfoPanel->PlayShowInfoPanelAnimation({});
}

void CompleteBattleCanvasElement::OnCanvasWindowHideEnd() {
    // Keeps the timer from showing the button in a closed window; the next show starts a new one.
    tween.Kill();
}

void CompleteBattleCanvasElement::ResetCoinsCounter() {
    // Without a service, an enclosing window, a currency bar or a coins counter, the display stays
    // as it is.
    if (!currencyService) return;
    auto* window = gameObject()->GetComponentInParent<CanvasWindow>(true);
    auto* bar = window ? window->GetCanvasWindowElement<CurrencyCanvasWindowElement>() : nullptr;
    CurrencyCounterVisual* coins = bar ? bar->CoinsCounterVisual() : nullptr;
    if (!coins) return;
    using Currency::CurrencyType;
    // With a balance of 150 and a last transaction of 50 the counter shows 100. This relies on the
    // battle's reward being the latest coins transaction. Only the display changes, not the
    // balance.
    const float before = currencyService->GetCurrencyValue(CurrencyType::Coins) -
                         currencyService->GetLastTransaction(CurrencyType::Coins);
    coins->SetCurrencyCounterValueVisual(static_cast<int>(std::trunc(before)));
}

void CompleteBattleCanvasElement::OnGetRewardButton(Callback callback) {
    if (completeBattleController)
        completeBattleController->OnReturnToMainMenuButton(
            std::move(callback), CompleteBattleCanvasElementController::DEFAULT_REWARD_MULTIPLIER);
}

void CompleteBattleCanvasElement::OnMultipleRewardButton(Callback callback) {
    // A rewardMultiplier equal to DEFAULT_REWARD_MULTIPLIER would take the controller's plain
    // return, without a ticket or a rewarded ad.
    if (completeBattleController)
        completeBattleController->OnReturnToMainMenuButton(std::move(callback), rewardMultiplier);
}

void CompleteBattleCanvasElement::OnTransformToGamePlaceWindow() {
    if (completeBattleController) completeBattleController->OnTransitionToGamePlaceWindow();
}

}  // namespace Brawnex::UI
