#pragma once
// The notification-permission popup of the store: accepting and declining
// both close it with a click sound.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/screens/main_menu/PopupWindowController.h"

namespace Brawnex::UI {

class MobileNotificationPopupController final : public PopupWindowController {
public:
    void Initialize() override {
        Wire(acceptButton.get(), [this] { OnAnswer(); });
        Wire(declineButton.get(), [this] { OnAnswer(); });
        PopupWindowController::Initialize();
    }

    template <class V>
    void Fields(V& v) {
        PopupWindowController::Fields(v);
        v("acceptButton", acceptButton);
        v("declineButton", declineButton);
    }

    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> declineButton;

private:
    void OnAnswer() {
        PlayButtonSound();
        ClosePopup();
    }
};

}  // namespace Brawnex::UI
