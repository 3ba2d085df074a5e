#pragma once
// The main menu's options part: the gear panel or the options popup's
// button, as the data chooses (isOptionsPopupActive). Both close at every
// show of the menu; locking the menu closes an open gear panel at once.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/screens/main_menu/OptionsPanelControl.h"
#include "ui/screens/main_menu/OptionsPopupController.h"

namespace Brawnex::UI {

class OptionsCanvasWindowElement : public CanvasWindowElement {
public:
    ~OptionsCanvasWindowElement() override;

    /// Shows the panel or the popup button; initialises the popup and wires
    /// the button to open it.
    void Initialize() override;
    void OnCanvasWindowShowBegin() override;
    /// The panel's clickability; locking stops and closes an open panel.
    void SetElementsStatus(bool status);

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("optionsPanel", optionsPanel);
        v("optionsPopupButton", optionsPopupButton);
        v("optionsPopupPanel", optionsPopupPanel);
        v("isOptionsPopupActive", isOptionsPopupActive);
    }

    engine::Ref<OptionsPanelControl> optionsPanel;
    engine::Ref<engine::Button> optionsPopupButton;
    engine::Ref<OptionsPopupController> optionsPopupPanel;
    bool isOptionsPopupActive = true;

private:
    engine::EventHandle popupClick_{};
};

}  // namespace Brawnex::UI
