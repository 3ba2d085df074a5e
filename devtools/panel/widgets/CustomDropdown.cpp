/*
 * Extends two creation steps of the engine dropdown: the base makes the object, then the blocker's
 * sorting order is raised or the item's toggle is wired to the widget.
 */
#include "devtools/panel/widgets/CustomDropdown.h"

#include "devtools/panel/DevMenuSettings.h"
#include "devtools/panel/widgets/DropdownWidget.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Toggle.h"

namespace Orvello::DevPanel {

engine::GameObject* CustomDropdown::CreateBlocker(engine::Canvas& rootCanvas) {
    engine::GameObject* blocker = Dropdown::CreateBlocker(rootCanvas);
    const DevMenuSettings* settings = DevMenuSettings::Instance();
    // Without settings or a canvas the blocker keeps the order the base gave it.
    if (blocker && settings)
        if (auto* canvas = blocker->GetComponent<engine::Canvas>())
            canvas->SetSortingOrder(settings->SortingOrder() + 1);
    return blocker;
}

engine::DropdownItem* CustomDropdown::CreateItem(engine::DropdownItem& itemTemplate) {
    engine::DropdownItem* item = Dropdown::CreateItem(itemTemplate);
    if (item && item->toggle()) {
        // The listener keeps its own copy of the reference and looks it up on each change, so an
        // unset receiver is skipped.
        engine::Ref<DropdownWidget> receiver = toggleReceiver_;
        item->toggle()->onValueChanged.AddListener([receiver](bool value) {
            if (DropdownWidget* widget = receiver.get()) widget->OnToggleValueChanged(value);
        });
    }
    return item;
}

}  // namespace Orvello::DevPanel
