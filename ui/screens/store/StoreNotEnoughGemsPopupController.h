#pragma once
// The store's not-enough-gems popup, over the store's overlay: its go-to-shop
// button closes it and scrolls the store to the gems.

#include "ui/screens/main_menu/NotEnoughCurrencyPopupController.h"

namespace Brawnex::UI {

class StoreNotEnoughGemsPopupController final : public NotEnoughCurrencyPopupController {
public:
    StoreNotEnoughGemsPopupController() { delayOpenDuration = 0.1f; }

    /// The store window's overlay.
    BlackoutCanvasWindowElement* blackoutCanvasWindowElement() const override;
    void OnAcceptButtonClick() override;
};

}  // namespace Brawnex::UI
