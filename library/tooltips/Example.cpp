/*
 * Places the sample tooltips by passing pivots straight to Tooltips instead of naming an
 * Orientation.
 */
#include "library/tooltips/Example.h"

#include "library/tooltips/Tooltips.h"
#include "library/tooltips/TooltipsSettings.h"

namespace Module::General::TooltipSamples {

void Example::Start() {
    const std::string id = TooltipsSettings::DEFAULT_TEMPLATE_ID;
    Tooltips::ShowTooltip("This is a tooltip 1 R.", target1.get(), {0.0f, 0.5f}, id);
    Tooltips::ShowTooltip("This is a tooltip 2 A.", target1.get(), {0.5f, 0.0f}, id);
    Tooltips::ShowTooltip("This is a tooltip 3 L.", target1.get(), {1.0f, 0.5f}, id);
    Tooltips::ShowTooltip("This is a tooltip 4 B.", target1.get(), {0.5f, 1.0f}, id);
    // With y = 1 and x strictly between 0 and 1 this is a valid pivot, which counts as Below.
    Tooltips::ShowTooltip("This is a tooltip X.", target2.get(), {0.85f, 1.0f}, id);
}

}  // namespace Module::General::TooltipSamples
