/*
 * Offers the options as a gear panel or as a popup, chosen by one flag that Initialize reads, and
 * returns both to their closed state when the menu shows.
 */
#include "ui/screens/main_menu/OptionsCanvasWindowElement.h"

#include "engine/core/GameObject.h"

namespace Brawnex::UI {

OptionsCanvasWindowElement::~OptionsCanvasWindowElement() {
    // The handler captures this, so it must leave the button before the element is gone.
    if (engine::Button* b = optionsPopupButton.get()) b->onClick.RemoveListener(popupClick_);
}

void OptionsCanvasWindowElement::Initialize() {
    if (OptionsPanelControl* panel = optionsPanel.get())
        panel->gameObject()->SetActive(!isOptionsPopupActive);
    engine::Button* button = optionsPopupButton.get();
    if (button) button->gameObject()->SetActive(isOptionsPopupActive);
    // Nothing else initialises the popup: its close button is wired here.
    if (OptionsPopupController* popup = optionsPopupPanel.get()) popup->Initialize();
    if (button)
        popupClick_ = button->onClick.AddListener([this] {
            if (OptionsPopupController* popup = optionsPopupPanel.get()) popup->OpenPopup();
        });
}

void OptionsCanvasWindowElement::OnCanvasWindowShowBegin() {
    if (OptionsPanelControl* panel = optionsPanel.get()) panel->ReturnPanelStatusToStart();
    // A popup that is not active is left alone, so no close runs for one that is not open.
    if (OptionsPopupController* popup = optionsPopupPanel.get())
        if (popup->gameObject()->activeSelf()) popup->ClosePopup();
}

void OptionsCanvasWindowElement::SetElementsStatus(bool status) {
    OptionsPanelControl* panel = optionsPanel.get();
    if (!panel) return;
    panel->SetIsClickable(status);
    // IsOpened is true from the start of an opening slide, so a half-open panel is closed too,
    // while one already sliding shut is left to finish.
    if (!status && panel->IsOpened()) panel->ReturnPanelStatusToStart();
}

}  // namespace Brawnex::UI
