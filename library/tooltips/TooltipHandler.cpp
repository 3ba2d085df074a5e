/*
 * On waking, hands the scene's container to Tooltips, where later ShowTooltip calls read it.
 */
#include "library/tooltips/TooltipHandler.h"

#include "library/tooltips/Tooltips.h"

namespace Module::General {

void TooltipHandler::Awake() {
    Tooltips::SetParent(tooltipParentContainer.get());
    Tooltips::SetUICamera(customUICamera.get());
}

}  // namespace Module::General
