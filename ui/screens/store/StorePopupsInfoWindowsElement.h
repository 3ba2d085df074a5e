#pragma once
// The store's popups: the notifications request, the three roulettes' and
// not-enough-gems. At each show of the store all are closed first, then the
// roulette popup requested for this show (if any) opens and the request is
// consumed.

#include "engine/core/Ref.h"
#include "services/economy/RouletteType.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/screens/main_menu/MobileNotificationPopupController.h"
#include "ui/screens/store/StoreCurrencyRouletteInfoPopupController.h"
#include "ui/screens/store/StoreFreeRouletteInfoPopupController.h"
#include "ui/screens/store/StoreNotEnoughGemsPopupController.h"

namespace Brawnex::UI {

class StorePopupsInfoWindowsElement : public CanvasWindowElement {
public:
    using RouletteType = Roulette::RouletteType;

    /// Initialises the five popups.
    void Initialize() override;
    /// Closes all, opens the requested one, clears the request.
    void OnCanvasWindowShowBegin() override;

    void SetOpenRoulettePopupOnEnable(RouletteType type) { rouletteType = type; }
    RouletteType RequestedRoulettePopup() const { return rouletteType; }

    void OpenFreeRoulettePopup();
    void OpenCommonRoulettePopup();
    void OpenRareRoulettePopup();
    void OpenMobileNotificationsPopup();
    void OpenStoreNotEnoughPopup();

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("mobileNotificationsPopup", mobileNotificationsPopup);
        v("freeRoulettePopup", freeRoulettePopup);
        v("commonRoulettePopup", commonRoulettePopup);
        v("rareRoulettePopup", rareRoulettePopup);
        v("storeNotEnoughPopup", storeNotEnoughPopup);
    }

    engine::Ref<MobileNotificationPopupController> mobileNotificationsPopup;
    engine::Ref<StoreFreeRouletteInfoPopupController> freeRoulettePopup;
    engine::Ref<StoreCurrencyRouletteInfoPopupController> commonRoulettePopup;
    engine::Ref<StoreCurrencyRouletteInfoPopupController> rareRoulettePopup;
    engine::Ref<StoreNotEnoughGemsPopupController> storeNotEnoughPopup;

private:
    template <class F>
    void ForEachPopup(F f) const;

    RouletteType rouletteType = RouletteType::None;
};

}  // namespace Brawnex::UI
