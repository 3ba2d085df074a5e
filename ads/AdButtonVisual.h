#pragma once
// The look of a button the player pays with a ticket or by watching an ad:
// the ticket form while the Tickets balance is above 0, else the ad form.
// Each switched-on piece (label text, background, label material, icon)
// takes its form's value whenever the component is enabled and whenever the
// Tickets balance changes.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "services/economy/CurrencyType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Brawnex::Currency {
class ICurrencyService;
}

namespace Brawnex::Services::Ads {

class AdButtonVisual : public engine::MonoBehaviour {
public:
    void Construct(engine::Optional<Currency::ICurrencyService> currencyService);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    /// The ticket form: the player holds a ticket.
    bool IsTicketForm() const;
    void UpdateVisual();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("isButtonImageUpdate", isButtonImageUpdate);
        v("buttonImage", buttonImage);
        v("buttonAd", buttonAd);
        v("buttonTicket", buttonTicket);
        v("isButtonTextUpdate", isButtonTextUpdate);
        v("text", text);
        v("adIconKey", adIconKey);
        v("ticketIconKey", ticketIconKey);
        v("isMaterialUpdate", isMaterialUpdate);
        v("adTextMaterial", adTextMaterial);
        v("ticketTextMaterial", ticketTextMaterial);
        v("isIconUpdate", isIconUpdate);
        v("icon", icon);
        v("adSprite", adSprite);
        v("ticketSprite", ticketSprite);
    }

    bool isButtonImageUpdate = true;
    engine::Ref<engine::Image> buttonImage;
    /// "Sheet/Name" sprites of the background.
    std::string buttonAd;
    std::string buttonTicket;
    bool isButtonTextUpdate = true;
    engine::Ref<engine::Text> text;
    /// Terms of the label.
    std::string adIconKey;
    std::string ticketIconKey;
    bool isMaterialUpdate = true;
    /// Font materials by name (data/materials); empty keeps the label's.
    std::string adTextMaterial;
    std::string ticketTextMaterial;
    bool isIconUpdate = false;
    engine::Ref<engine::Image> icon;
    std::string adSprite;
    std::string ticketSprite;

private:
    Currency::ICurrencyService* currencyService = nullptr;
    std::shared_ptr<Currency::ICurrencyService> currencyService_;  // keeps it alive
    engine::EventHandle currencyChange_{};
    bool subscribed_ = false;
};

}  // namespace Brawnex::Services::Ads
