/*
 * Gives other menu code one place to open the popups, forwarding each call to the matching one. An
 * unassigned popup is skipped silently, so a scene may leave some out.
 */
#include "ui/screens/main_menu/MainMenuPopupsWindowElement.h"

#include "ui/screens/main_menu/MainMenuAdRewardSkinPopupController.h"

namespace Brawnex::UI {

void MainMenuPopupsWindowElement::Initialize() {
    if (auto* p = mainMenuNotEnoughGemsPopup.get()) p->Initialize();
    if (auto* p = mainMenuNotEnoughCoinsNotEnoughCoinsPopup.get()) p->Initialize();
    if (auto* p = mainMenuRateUsPopup.get()) p->Initialize();
    if (auto* p = adRewardSkinPopup.get()) p->Initialize();
}

void MainMenuPopupsWindowElement::OpenNotEnoughCurrencyPopupController() {
    if (auto* p = mainMenuNotEnoughGemsPopup.get()) p->OpenPopup();
}

void MainMenuPopupsWindowElement::OpenNotEnoughCoinsPopup() {
    if (auto* p = mainMenuNotEnoughCoinsNotEnoughCoinsPopup.get()) p->OpenPopup();
}

void MainMenuPopupsWindowElement::OpenNotEnoughCoinsPopup(int coinsCount) {
    auto* p = mainMenuNotEnoughCoinsNotEnoughCoinsPopup.get();
    if (!p) return;
    // The amounts go in first, so the popup never opens with the previous price.
    p->SetNeededCoinsCount(coinsCount);
    p->OpenPopup();
}

void MainMenuPopupsWindowElement::OpenRateUsPopup() {
    if (auto* p = mainMenuRateUsPopup.get()) p->OpenPopup();
}

void MainMenuPopupsWindowElement::OpenAdRewardSkinPopup() {
    if (auto* p = adRewardSkinPopup.get()) p->OpenPopup();
}

bool MainMenuPopupsWindowElement::TryOpenAdRewardSkinPopup() {
    // The field is typed as the base popup, so the cast finds out whether it can answer for an
    // offer. An empty field, another popup type or no offer to show all give false, and nothing
    // opens.
    auto* popup = dynamic_cast<MainMenuAdRewardSkinPopupController*>(adRewardSkinPopup.get());
    if (!popup || !popup->IsOfferToShow()) return false;
    popup->OpenPopup();
    return true;
}

}  // namespace Brawnex::UI
