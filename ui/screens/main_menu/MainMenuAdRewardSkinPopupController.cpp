/*
 * Runs the free-skin offer from display to grant. IsOfferToShow tells callers whether to open the
 * popup, OpenPopup marks the offer seen and fills in the skin, and the button pays with a ticket
 * or an ad. Both ways of paying meet in GrantSkin, which records the reward, updates the menu and
 * closes the popup. The offer's state lives in the shared AdRewardSkinController, not here.
 */
#include "ui/screens/main_menu/MainMenuAdRewardSkinPopupController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/economy/ICurrencyService.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/main_menu/AdRewardSkinButtonController.h"
#include "ui/screens/main_menu/AdRewardSkinController.h"
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElement.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::UI {

using Currency::CurrencyType;
using Services::Ads::AdType;

void MainMenuAdRewardSkinPopupController::ConstructOffer(
    engine::Optional<AdRewardSkinController> offer, engine::Optional<Services::Ads::IAdsService> ads,
    engine::Optional<Currency::ICurrencyService> currency,
    engine::Optional<Services::Ads::AdsPlacementsSettings> placements) {
    adRewardSkinController = offer.Get();
    adsService = ads.Get();
    currencyService = currency.Get();
    adsPlacementsSettings = placements.Get();
}

void MainMenuAdRewardSkinPopupController::Initialize() {
    Wire(getAdSkinButton.get(), [this] { OnGetAdSkinButtonClick(); });
    PopupWindowController::Initialize();
}

void MainMenuAdRewardSkinPopupController::OpenPopup() {
    PopupWindowController::OpenPopup();
    // The base popup is already open here; without an offer controller it keeps the portrait and
    // name it had.
    if (!adRewardSkinController) return;
    adRewardSkinController->SetRewardSaw();
    const Services::Wardrobe::SkinData skin = adRewardSkinController->TakenSkinData();
    // A skin without an avatar leaves the current portrait in place.
    if (engine::Image* portrait = skinPortraitImage.get(); portrait && !skin.skinAvatar.empty())
        portrait->SetSprite(skin.skinAvatar);
    if (engine::Text* name = skinNameText.get()) name->SetText(skin.skinName);
}

bool MainMenuAdRewardSkinPopupController::IsOfferToShow() const {
    return adRewardSkinController && adRewardSkinController->IsAdSkinRewardAccess() &&
           !adRewardSkinController->IsRewardSaw();
}

// A ticket goes first: while the player holds one, no ad is tried. Without the currency service
// neither way runs, because it cannot be told whether a ticket exists.
void MainMenuAdRewardSkinPopupController::OnGetAdSkinButtonClick() {
    if (!currencyService) return;
    if (currencyService->GetCurrencyValue(CurrencyType::Tickets) > 0) {
        currencyService->SubtractCurrencyValue({{CurrencyType::Tickets, 1.0f}});
        GrantSkin();
        return;
    }
    if (!adRewardSkinController || !adsService || !adRewardSkinController->IsAdSkinRewardAccess() ||
        !adsService->IsAdReady(AdType::Rewarded))
        return;
    // The ad outcome may arrive after the popup is destroyed, so the callback holds a Ref and
    // tests it. An ad that did not succeed grants nothing and leaves the popup open.
    engine::Ref<MainMenuAdRewardSkinPopupController> self(this);
    adsService->TryShowAd(
        AdType::Rewarded,
        [self](bool success) {
            if (MainMenuAdRewardSkinPopupController* popup = self.get(); popup && success)
                popup->GrantSkin();
        },
        adsPlacementsSettings ? adsPlacementsSettings->MainMenuAdRewardSkinKey() : std::string());
}

// Checks no payment itself, so call it only after a ticket was taken or an ad succeeded. The
// reward is recorded before the badges refresh, so they can reflect the claimed offer. A missing
// menu skips only the visuals.
void MainMenuAdRewardSkinPopupController::GrantSkin() {
    if (adRewardSkinController) adRewardSkinController->SetRewardGet();
    auto* menu = canvasService ? canvasService->GetWindow<MainMenuCanvasWindow>() : nullptr;
    if (auto* buttons = menu ? menu->GetCanvasWindowElement<ChangeMenuButtonsWindowElement>() : nullptr) {
        if (AdRewardSkinButtonController* button = buttons->adRewardSkinButton.get())
            button->SetButtonVisible(false);
        buttons->UpdateAttentionPopupsStatus();
    }
    ClosePopup();
}

}  // namespace Brawnex::UI
