#pragma once
// The panel's tab strip and pages: one tab button and one scrolling page per
// section, the selected section's name in the header. Sections are added
// (AddSection, which makes the page) before Initialize builds the tabs.

#include <memory>
#include <vector>

#include "devtools/panel/Section.h"
#include "devtools/panel/TabButton.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

class TabControl : public engine::MonoBehaviour {
public:
    /// Builds the tabs of the sections added so far, then selects one.
    void Initialize(int defaultSelectedIndex = 0);
    /// Lists the section and gives back a new page for it, copied from the
    /// page template under tabsContent (its tab is made by Initialize).
    void AddSection(std::shared_ptr<Section> section, engine::ScrollRect*& container);
    /// Shows page `index` and marks its tab; an index out of range does nothing.
    void Select(int index);
    /// The selected tab, or -1.
    int SelectedIndex() const { return selected_; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("headerText", headerText);
        v("tabsButtonsContent", tabsButtonsContent);
        v("tabsContent", tabsContent);
        v("tabButtonPrototype", tabButtonPrototype);
        v("tabRectPrototype", tabRectPrototype);
    }

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::RectTransform> tabsButtonsContent;
    engine::Ref<engine::RectTransform> tabsContent;
    engine::Ref<TabButton> tabButtonPrototype;
    engine::Ref<engine::ScrollRect> tabRectPrototype;
    std::vector<std::shared_ptr<Section>> sections;
    std::vector<engine::Ref<TabButton>> tabsButtons;
    std::vector<engine::Ref<engine::ScrollRect>> tabs;

private:
    void InitializeTabs();

    int selected_ = -1;
};

}  // namespace Orvello::DevPanel
