/*
 * Fills in one mark of the bar, skipping a text or image reference that is unset; the cups value
 * is stored either way.
 */
#include "ui/screens/league/LeagueSliderSeparator.h"

#include "library/extensions/TextConvert.h"

namespace Brawnex::UI {

void LeagueSliderSeparator::SetCups(float cups) {
    neededCups = cups;
    if (engine::Text* text = neededCupsText.get()) text->SetText(Module::General::FloatToText(cups));
}

void LeagueSliderSeparator::SetWidth(float width) {
    if (engine::RectTransform* rect = sliderImageTransform.get())
        rect->SetSizeDelta({rect->sizeDelta().x, width});
}

}  // namespace Brawnex::UI
