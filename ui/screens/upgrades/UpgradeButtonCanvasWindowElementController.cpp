/*
 * Closes a loop between payment and offer: a button reports its upgrade through
 * SetLastSuccessUpgradeStatus, and the next UpdateButtonsStatus reads that record to decide
 * whether a free upgrade may be offered. Construct supplies the window service and the record. The
 * button list is rebuilt on each use, while the badge part and the gems counter are looked up once
 * and kept as bare pointers.
 */
#include "ui/screens/upgrades/UpgradeButtonCanvasWindowElementController.h"

#include <limits>

#include "engine/core/Random.h"
#include "services/save/IPreferenceManager.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElement.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/upgrades/UpgradeButtonCanvasWindowElement.h"
#include "ui/screens/upgrades/UpgradeButtonController.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::UI {

void UpgradeButtonCanvasWindowElementController::Construct(
    engine::Optional<Services::IPreferenceManager> preferences,
    engine::Optional<Currency::ICurrencyService>, ICanvasService& canvas) {
    canvasService = &canvas;
    preferenceManager = preferences.Get().get();
    // A new record draws its (unread) last button among the three values, from
    // a generator of its own: the shared one's sequence belongs to the battles.
    auto fresh = std::make_shared<UpgradeButtonsData>();
    engine::Rng rng;
    fresh->lastAdButton = static_cast<UpgradeButtonParameterType>(rng.Range(0, 3));
    if (preferenceManager) {
        // A null result leaves the default record in place, so upgradeButtonsData is never null
        // and the other methods use it unchecked.
        if (auto loaded = preferenceManager->LoadValue<UpgradeButtonsData>(fresh))
            upgradeButtonsData = loaded;
    } else {
        upgradeButtonsData = fresh;
    }
}

std::vector<UpgradeButtonController*> UpgradeButtonCanvasWindowElementController::Buttons() const {
    std::vector<UpgradeButtonController*> buttons;
    auto* menu = canvasService ? canvasService->GetWindow<MainMenuCanvasWindow>() : nullptr;
    auto* part = menu ? menu->GetCanvasWindowElement<UpgradeButtonCanvasWindowElement>() : nullptr;
    if (!part) return buttons;
    for (const auto& [type, button] : part->UpgradeButtonControls())
        if (UpgradeButtonController* b = button.get()) buttons.push_back(b);
    return buttons;
}

void UpgradeButtonCanvasWindowElementController::UpdateButtonsStatus() {
    const std::vector<UpgradeButtonController*> buttons = Buttons();
    // A free upgrade is never followed by another free one, and none is offered while at least one
    // button is affordable. Each button then shows either its price or the lack of money.
    if (upgradeButtonsData->isLastUpgradeAd || IsCanUpgradeOneOfSkillsByCurrency()) {
        for (UpgradeButtonController* b : buttons) b->UpdateButtonInteractableStatus(false);
    } else {
        float lowestCost = std::numeric_limits<float>::max();
        UpgradeButtonController* cheapest = nullptr;
        for (UpgradeButtonController* b : buttons) {
            b->UpdateButtonInteractableStatus(false);
            const auto cost = static_cast<float>(b->CostValue());
            // The strict comparison keeps the first of equal costs: with 500, 300 and 300 the
            // second button gets the offer. Every button was set to its paid status on the way, so
            // the winner alone changes to free.
            if (cost < lowestCost) {
                lowestCost = cost;
                cheapest = b;
            }
        }
        if (cheapest) cheapest->UpdateButtonInteractableStatus(true);
        UpdateButtonsVisuals();
    }
    // The badges are refreshed after the statuses are settled.
    if (!changeMenuButtonsWindowElement && canvasService)
        if (auto* menu = canvasService->GetWindow<MainMenuCanvasWindow>())
            changeMenuButtonsWindowElement =
                menu->GetCanvasWindowElement<ChangeMenuButtonsWindowElement>();
    if (changeMenuButtonsWindowElement) changeMenuButtonsWindowElement->UpdateAttentionPopupsStatus();
}

void UpgradeButtonCanvasWindowElementController::UpdateButtonsVisuals() {
    for (UpgradeButtonController* b : Buttons()) b->UpdateButtonVisualImmediately();
}

void UpgradeButtonCanvasWindowElementController::SetButtonsInteractable(bool value) {
    for (UpgradeButtonController* b : Buttons()) b->isInteractible = value;
}

// Called at the start of a successful upgrade; the buttons stay locked until something calls
// SetButtonsInteractable(true), normally the end of the button's animation.
void UpgradeButtonCanvasWindowElementController::BlockButtonsInteractable() {
    if (!mainMenuGemsCounterVisual && canvasService)
        if (auto* menu = canvasService->GetWindow<MainMenuCanvasWindow>())
            if (auto* bar = menu->CurrencyCanvasWindowElement())
                mainMenuGemsCounterVisual = bar->GemsCounterVisual();
    if (mainMenuGemsCounterVisual) mainMenuGemsCounterVisual->UpdateCurrencyCounterVisual(0, true);
    SetButtonsInteractable(false);
}

void UpgradeButtonCanvasWindowElementController::SetLastSuccessUpgradeStatus(
    UpgradeButtonParameterType type, bool withAd) {
    // withAd is also true for a ticket, because the caller passes IsUpgradeFree. Saving at once
    // keeps the alternation of paid and free across restarts.
    upgradeButtonsData->isLastUpgradeAd = withAd;
    upgradeButtonsData->lastAdButton = type;
    if (preferenceManager) preferenceManager->SaveValue(upgradeButtonsData);
}

bool UpgradeButtonCanvasWindowElementController::IsCanUpgradeOneOfSkillsByCurrency() {
    // Stops at the first affordable button; with no buttons the answer is false.
    for (UpgradeButtonController* b : Buttons())
        if (b->IsEnoughCurrency()) return true;
    return false;
}

}  // namespace Brawnex::UI
