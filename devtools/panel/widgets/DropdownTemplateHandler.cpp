/*
 * Does a one-time sorting setup on enabling, which needs both a canvas on its own object and the
 * shared settings.
 */
#include "devtools/panel/widgets/DropdownTemplateHandler.h"

#include "devtools/panel/DevMenuSettings.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace Orvello::DevPanel {

void DropdownTemplateHandler::OnEnable() {
    const DevMenuSettings* settings = DevMenuSettings::Instance();
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && settings) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(settings->SortingOrder() + 1);
    }
    // Runs even when nothing was set, so there is no second try.
    engine::Object::Destroy(this);
}

}  // namespace Orvello::DevPanel
