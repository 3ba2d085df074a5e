#pragma once
// The main menu's "not enough gems" popup: its accept button leaves the menu
// for the store, scrolled to the gems offers.

#include "ui/screens/main_menu/NotEnoughCurrencyPopupController.h"

namespace Brawnex::UI {

class MainMenuNotEnoughGemsPopupController final : public NotEnoughCurrencyPopupController {
public:
    void OnAcceptButtonClick() override;
};

}  // namespace Brawnex::UI
