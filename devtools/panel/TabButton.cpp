/*
 * Switches a tab's selection marker on or off, if it has one.
 */
#include "devtools/panel/TabButton.h"

namespace Orvello::DevPanel {

void TabButton::SetButtonSelection(bool selected) {
    if (engine::GameObject* marker = selectedObject.get()) marker->SetActive(selected);
}

}  // namespace Orvello::DevPanel
