#pragma once
// The base of every developer-panel widget: a scene component on a copy of a
// widget template, placed in a section's page (Section::AddWidget) with an
// optional label. Its ID names the section, the widget's class and its place
// in the section; widgets that keep data store it under that ID.
//
// Widget classes follow one convention for placing themselves: a static
// Create(devMenu, label, <initial values>, <callback>, group) that asks the
// panel for a new widget in its current section (null when it cannot), applies
// the initial values given, subscribes the callback and folds the widget into
// the group when one is given.

#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

class Section;

class Widget : public engine::MonoBehaviour {
public:
    /// Called once by Section::AddWidget right after the copy is made, before
    /// it is parented and labelled: remembers the section and the widget's
    /// position in it and colours the label and its outline from the
    /// panel's settings.
    virtual void Initialize(Section& section);

    /// "{section}_{full class name}_{index}", e.g.
    /// "Common_Orvello.DevPanel.ButtonWidget_0".
    std::string ID() const;

    /// The label's text; empty without a label.
    std::string Label() const;
    /// Writes the label when there is one; an empty text hides it, so the
    /// control takes the whole row.
    void SetLabel(std::string_view text);
    /// (0, 0, 0, 0) without a label.
    engine::Color LabelColor() const;
    void SetLabelColor(const engine::Color& color);

    /// The section the widget was added to; null for overlay widgets.
    Section* RootSection() const { return rootSection_.lock().get(); }
    int IndexInSection() const { return indexInSection; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("label", label);
    }

    engine::Ref<engine::Text> label;
    /// Position in the section's widget list (overlays: in the panel's list).
    int indexInSection = 0;

protected:
    std::weak_ptr<Section> rootSection_;
};

}  // namespace Orvello::DevPanel
