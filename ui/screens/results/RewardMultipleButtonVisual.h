#pragma once
// The multiplied-reward button's look, chosen each time it is enabled: the
// ad look when the player has no ticket (the multiplier will cost a rewarded
// ad), the ticket look otherwise. Sprites are names ("Sheet/Name").

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/economy/ICurrencyService.h"

namespace Brawnex::UI {

class RewardMultipleButtonVisual : public engine::MonoBehaviour {
public:
    void Construct(engine::Optional<Currency::ICurrencyService> currencyService);
    void OnEnable() override;
    /// The look for the tickets balance now.
    void UpdateVisual();
    bool IsAdsLook() const { return isAdsLook_; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("buttonImage", buttonImage);
        v("adsButtonSprite", adsButtonSprite);
        v("ticketButtonSprite", ticketButtonSprite);
        v("iconImage", iconImage);
        v("adsIconSprite", adsIconSprite);
        v("ticketIconSprite", ticketIconSprite);
        v("texts", texts);
        v("adsTextMaterial", adsTextMaterial);
        v("ticketTextMaterial", ticketTextMaterial);
    }

    engine::Ref<engine::Image> buttonImage;
    std::string adsButtonSprite;
    std::string ticketButtonSprite;
    engine::Ref<engine::Image> iconImage;
    std::string adsIconSprite;
    std::string ticketIconSprite;
    std::vector<engine::Ref<engine::Text>> texts;
    std::shared_ptr<engine::Material> adsTextMaterial;
    std::shared_ptr<engine::Material> ticketTextMaterial;

private:
    engine::Optional<Currency::ICurrencyService> currencyService;
    bool isAdsLook_ = false;
};

}  // namespace Brawnex::UI
