#pragma once
// A popup that tells the player a price is out of reach and offers a way on
// (its accept button, goToShopButton), which each subclass defines.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/screens/main_menu/PopupWindowController.h"

namespace Brawnex::UI {

class StoreCanvasWindow;

class NotEnoughCurrencyPopupController : public PopupWindowController {
public:
    /// The base step, then the accept button.
    void Initialize() override;
    void SetButtonsStatus(bool isInteractable) override;
    virtual void OnAcceptButtonClick() = 0;

    StoreCanvasWindow* storeCanvasWindow() const;

    template <class V>
    void Fields(V& v) {
        PopupWindowController::Fields(v);
        v("goToShopButton", goToShopButton);
    }

    engine::Ref<engine::Button> goToShopButton;
};

}  // namespace Brawnex::UI
