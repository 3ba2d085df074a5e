#pragma once
// A collapsible heading that folds other widgets of its section under it.
// Folded widgets move under the group's container but stay in the section's
// widget list with their index (and so their ID). A new group starts
// collapsed; its heading button folds and unfolds it.

#include <string_view>
#include <vector>

#include "devtools/panel/Widget.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"

namespace Orvello::DevPanel {

class DevMenu;

class GroupWidget : public Widget {
public:
    /// A new group in the panel's current section, collapsed as asked, folded
    /// into `group` when given, with `nestedWidgets` folded into it in order.
    static GroupWidget* Create(DevMenu& devMenu, std::string_view label = {},
                               bool isCollapsed = true, GroupWidget* group = nullptr,
                               const std::vector<Widget*>& nestedWidgets = {});

    void Initialize(Section& section) override;

    bool IsCollapsed() const { return isCollapsed; }
    /// Shows the folded widgets only when not collapsed, then has the page
    /// measure its content again.
    void SetCollapsed(bool value);
    /// Expands when true.
    void SetActive(bool state) { SetCollapsed(!state); }
    /// Moves each widget under the group's container, in order.
    void AddNestedWidget(const std::vector<Widget*>& widgets);
    void AddNestedWidget(Widget* widget) { AddNestedWidget(std::vector<Widget*>{widget}); }
    const std::vector<engine::Ref<Widget>>& NestedWidgets() const { return nestedWidgets; }

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("container", container);
        v("groupObject", groupObject);
        v("foldButton", foldButton_);
        v("foldMark", foldMark_);
    }

    engine::Ref<engine::Transform> container;
    engine::Ref<engine::GameObject> groupObject;
    engine::Ref<engine::ContentSizeFitter> sizeFitter;
    std::vector<engine::Ref<Widget>> nestedWidgets;
    bool isCollapsed = true;

private:
    void Redraw();
    engine::Coroutine RedrawAtEndOfFrame();

    engine::Ref<engine::Button> foldButton_;
    /// "▶" collapsed, "▼" expanded.
    engine::Ref<engine::Text> foldMark_;
};

}  // namespace Orvello::DevPanel
