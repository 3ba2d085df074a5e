#pragma once
// The main menu's popups: not enough gems, not enough coins, rate-us and the
// free skin. Other code opens them through this part. The rate-us and
// free-skin popups are popups of their own flows, which open them through
// their OpenPopup overrides.

#include "engine/core/Ref.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/screens/main_menu/MainMenuNotEnoughCoinsPopupController.h"
#include "ui/screens/main_menu/MainMenuNotEnoughGemsPopupController.h"
#include "ui/screens/main_menu/PopupWindowController.h"

namespace Brawnex::UI {

class MainMenuPopupsWindowElement : public CanvasWindowElement {
public:
    /// Initialises the four popups, in that order.
    void Initialize() override;

    /// Opens the not-enough-gems popup.
    void OpenNotEnoughCurrencyPopupController();
    /// Opens the coins popup with its last amounts.
    void OpenNotEnoughCoinsPopup();
    void OpenNotEnoughCoinsPopup(int coinsCount);
    void OpenRateUsPopup();
    void OpenAdRewardSkinPopup();
    /// Opens the free-skin popup when its offer is available and has not
    /// been seen in this run; false otherwise.
    bool TryOpenAdRewardSkinPopup();

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("mainMenuNotEnoughGemsPopup", mainMenuNotEnoughGemsPopup);
        v("mainMenuNotEnoughCoinsNotEnoughCoinsPopup", mainMenuNotEnoughCoinsNotEnoughCoinsPopup);
        v("mainMenuRateUsPopup", mainMenuRateUsPopup);
        v("adRewardSkinPopup", adRewardSkinPopup);
    }

    engine::Ref<MainMenuNotEnoughGemsPopupController> mainMenuNotEnoughGemsPopup;
    engine::Ref<MainMenuNotEnoughCoinsPopupController> mainMenuNotEnoughCoinsNotEnoughCoinsPopup;
    engine::Ref<PopupWindowController> mainMenuRateUsPopup;
    engine::Ref<PopupWindowController> adRewardSkinPopup;
};

}  // namespace Brawnex::UI
