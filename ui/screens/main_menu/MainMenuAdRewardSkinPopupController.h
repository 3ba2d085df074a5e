#pragma once
// The main menu's free-skin popup: shows the offered skin (its portrait and
// name) and grants it for one ticket, or, without a ticket, for a rewarded
// ad while the offer is available and an ad is ready. Opening it marks the
// offer seen, which starts the offer's cooldown. Granting hides the menu's
// free-skin button, refreshes the badges and closes the popup.

#include <memory>

#include "ads/contracts/AdsPlacementsSettings.h"
#include "ads/contracts/IAdsService.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "ui/screens/main_menu/PopupWindowController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Brawnex::Currency {
class ICurrencyService;
}

namespace Brawnex::UI {

class AdRewardSkinController;

class MainMenuAdRewardSkinPopupController final : public PopupWindowController {
public:
    void ConstructOffer(engine::Optional<AdRewardSkinController> adRewardSkinController,
                        engine::Optional<Services::Ads::IAdsService> adsService,
                        engine::Optional<Currency::ICurrencyService> currencyService,
                        engine::Optional<Services::Ads::AdsPlacementsSettings> adsPlacementsSettings);
    static constexpr auto InjectMethods =
        std::tuple{&PopupWindowController::Construct,
                   &MainMenuAdRewardSkinPopupController::ConstructOffer};

    /// Wires the get-skin button, then the base step.
    void Initialize() override;
    /// The base open, the offer seen, the offered skin shown.
    void OpenPopup() override;
    void OnGetAdSkinButtonClick();
    /// The offer is available and its popup not yet opened in this run.
    bool IsOfferToShow() const;

    template <class V>
    void Fields(V& v) {
        PopupWindowController::Fields(v);
        v("getAdSkinButton", getAdSkinButton);
        v("skinPortraitImage", skinPortraitImage);
        v("skinNameText", skinNameText);
    }

    engine::Ref<engine::Button> getAdSkinButton;
    /// The offered skin's preview: its portrait and name.
    engine::Ref<engine::Image> skinPortraitImage;
    engine::Ref<engine::Text> skinNameText;

private:
    void GrantSkin();

    std::shared_ptr<AdRewardSkinController> adRewardSkinController;
    std::shared_ptr<Services::Ads::IAdsService> adsService;
    std::shared_ptr<Services::Ads::AdsPlacementsSettings> adsPlacementsSettings;
    std::shared_ptr<Currency::ICurrencyService> currencyService;
};

}  // namespace Brawnex::UI
