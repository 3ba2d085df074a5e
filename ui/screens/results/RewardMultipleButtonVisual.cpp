/*
 * Dresses the reward button in its ad or ticket look from the tickets balance. The balance is read
 * on enabling and on a direct UpdateVisual call, so a change in between shows only after one of
 * these.
 */
#include "ui/screens/results/RewardMultipleButtonVisual.h"

namespace Brawnex::UI {

void RewardMultipleButtonVisual::Construct(engine::Optional<Currency::ICurrencyService> currencies) {
    currencyService = std::move(currencies);
}

void RewardMultipleButtonVisual::OnEnable() {
    UpdateVisual();
}

void RewardMultipleButtonVisual::UpdateVisual() {
    // Without the service the previous look and flag stay; the flag starts as the ticket look.
    if (!currencyService) return;
    isAdsLook_ = currencyService->GetCurrencyValue(Currency::CurrencyType::Tickets) == 0.0f;
    const std::string& button = isAdsLook_ ? adsButtonSprite : ticketButtonSprite;
    const std::string& icon = isAdsLook_ ? adsIconSprite : ticketIconSprite;
    // An empty sprite name keeps the image's current sprite.
    if (buttonImage && !button.empty()) buttonImage->SetSprite(button);
    if (iconImage && !icon.empty()) iconImage->SetSprite(icon);
    const std::shared_ptr<engine::Material>& material =
        isAdsLook_ ? adsTextMaterial : ticketTextMaterial;
    if (!material) return;
    for (const engine::Ref<engine::Text>& text : texts)
        if (text) text->SetFontSharedMaterial(material);
}

}  // namespace Brawnex::UI
