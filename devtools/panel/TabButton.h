#pragma once
// A tab of the developer panel: a button with a marker object shown while its
// tab is selected, and a caption naming its section.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

class TabButton : public engine::Button {
public:
    void SetButtonSelection(bool selected);

    template <class V>
    void Fields(V& v) {
        Button::Fields(v);
        v("selectedObject", selectedObject);
        v("caption", caption);
    }

    engine::Ref<engine::GameObject> selectedObject;
    /// Shows the section's name (the icon alone names no section here).
    engine::Ref<engine::Text> caption;
};

}  // namespace Orvello::DevPanel
