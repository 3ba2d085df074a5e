#pragma once
// The rate-us popup: five stars, a decline row shown until a star is chosen,
// then a decline-and-accept row. Accept sends the rating through the rate-us
// controller (the store page opens for a good one) and closes; decline and
// close only close. Opened by the main menu while a request is pending.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "library/containers/SerializableDictionary.h"
#include "ui/screens/main_menu/NotEnoughCurrencyPopupController.h"

namespace Brawnex::UI {

class MainMenuRateUsElementController;

class MainMenuRateUsPopupController : public NotEnoughCurrencyPopupController {
public:
    void ConstructRateUs(MainMenuRateUsElementController& rateUsElementController);
    static constexpr auto InjectMethods =
        std::tuple{&PopupWindowController::Construct, &MainMenuRateUsPopupController::ConstructRateUs};

    /// The base step, then every decline button and every star.
    void Initialize() override;
    /// The base open, every star empty, the decline row only; the request
    /// counts as shown.
    void OpenPopup() override;
    /// Fills the first `rating` stars in display order and offers accept.
    void OnStarButtonClick(int rating);
    void OnAcceptButtonClick() override;
    void OnDeclineButtonClick();
    bool TrySendRating();
    void SetButtonsStatus(bool isInteractable) override;
    void SetStarDefaultState(engine::Image* image);
    void SetStarActiveState(engine::Image* image);

    template <class V>
    void Fields(V& v) {
        NotEnoughCurrencyPopupController::Fields(v);
        v("declineButtons", declineButtons);
        v("onlyDeclineButton", onlyDeclineButton);
        v("declineAndAcceptButtons", declineAndAcceptButtons);
        v("stars", stars);
        v("defaultStarSprite", defaultStarSprite);
        v("activeStarSprite", activeStarSprite);
    }

    std::vector<engine::Ref<engine::Button>> declineButtons;
    engine::Ref<engine::GameObject> onlyDeclineButton;
    engine::Ref<engine::GameObject> declineAndAcceptButtons;
    /// Star buttons keyed by the rating each gives, in display order.
    Module::General::SerializableDictionary<int, engine::Ref<engine::Button>> stars;
    /// Sprite names ("UI/StarEmpty", "UI/Star").
    std::string defaultStarSprite;
    std::string activeStarSprite;

private:
    static engine::Image* StarImage(engine::Button* star);

    MainMenuRateUsElementController* rateUsElementController = nullptr;
};

}  // namespace Brawnex::UI
