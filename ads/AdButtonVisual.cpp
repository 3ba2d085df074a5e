/*
 * Switches a button between a ticket look and an ad look according to the player's Tickets
 * balance. Construct stores the optional currency service, OnEnable draws the current form, and
 * Start subscribes to balance changes so that UpdateVisual runs again. IsTicketForm is the one
 * place the form is decided, and without a service it answers false, which gives the ad form.
 */
#include "ads/AdButtonVisual.h"

#include "engine/localization/LocalizationManager.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/economy/ICurrencyService.h"

namespace Brawnex::Services::Ads {

using Currency::CurrencyType;

void AdButtonVisual::Construct(engine::Optional<Currency::ICurrencyService> currency) {
    currencyService_ = currency.Get();
    currencyService = currencyService_.get();
}

void AdButtonVisual::OnEnable() { UpdateVisual(); }

void AdButtonVisual::Start() {
    // The flag keeps a repeated Start from adding a second handler, whose handle would overwrite
    // the first.
    if (!currencyService || subscribed_) return;
    subscribed_ = true;
    currencyChange_ = currencyService->OnCurrencyValueChange().Subscribe([this](CurrencyType type) {
        if (type == CurrencyType::Tickets) UpdateVisual();
    });
}

void AdButtonVisual::OnDestroy() {
    // The handler captures this, so it has to be removed before the object goes away.
    if (subscribed_ && currencyService)
        currencyService->OnCurrencyValueChange().Unsubscribe(currencyChange_);
    subscribed_ = false;
}

bool AdButtonVisual::IsTicketForm() const {
    return currencyService && currencyService->GetCurrencyValue(CurrencyType::Tickets) > 0;
}

void AdButtonVisual::UpdateVisual() {
    // The form is read once so that all the pieces agree: a balance of 3 picks the ticket values,
    // 0 the ad values. An empty sprite or material name leaves that piece as it is.
    const bool ticket = IsTicketForm();
    if (isButtonTextUpdate)
        if (engine::Text* label = text.get())
            label->SetText(engine::LocalizationManager::Get().GetTranslation(ticket ? ticketIconKey
                                                                                    : adIconKey));
    if (isButtonImageUpdate)
        if (engine::Image* image = buttonImage.get())
            if (const std::string& sprite = ticket ? buttonTicket : buttonAd; !sprite.empty())
                image->SetSprite(sprite);
    if (isMaterialUpdate)
        if (engine::Text* label = text.get())
            if (const std::string& name = ticket ? ticketTextMaterial : adTextMaterial; !name.empty())
                if (auto material = engine::Material::Load(name)) label->SetFontMaterial(material);
    if (isIconUpdate)
        if (engine::Image* image = icon.get())
            if (const std::string& sprite = ticket ? ticketSprite : adSprite; !sprite.empty())
                image->SetSprite(sprite);
}

}  // namespace Brawnex::Services::Ads
