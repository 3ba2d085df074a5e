#pragma once
// One mark of the league progress bar: a cups tick with its number, or a
// full-width league line.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brawnex::UI {

class LeagueSliderSeparator : public engine::MonoBehaviour {
public:
    /// Stores the cups and writes them as the float's plain text.
    void SetCups(float cups);
    /// The image's height (the line's thickness across the screen), width kept.
    void SetWidth(float width);
    float NeededCups() const { return neededCups; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("sliderImageTransform", sliderImageTransform);
        v("neededCupsText", neededCupsText);
    }

    engine::Ref<engine::RectTransform> sliderImageTransform;
    engine::Ref<engine::Text> neededCupsText;

private:
    float neededCups = 0;
};

}  // namespace Brawnex::UI
