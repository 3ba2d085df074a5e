#pragma once
// The panel's option list: a dropdown whose list opens over the panel.
// Besides value changes it reports the list opening and closing and, once the
// list is gone after the user picked an item, which item was picked
// (OnSelected, also for the item that was already selected). An opened list
// is scrolled so that the selected item is in view.
//
// Opening and closing are seen by counting the dropdown's children each frame
// (the open list is an extra child), so OnOpened and OnClosed come at most one
// frame after the list appears or goes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/panel/Widget.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

class DropdownWidget : public Widget {
public:
    /// The callback joins OnSelected; the options, when given, are set.
    static DropdownWidget* Create(DevMenu& devMenu, std::string_view label = {},
                                  std::function<void(int)> onValueSelectedCallback = {},
                                  GroupWidget* group = nullptr,
                                  const std::vector<std::string>& options = {});

    void Initialize(Section& section) override;

    /// Replaces the options (the first becomes selected, without an event).
    void SetOptions(const std::vector<std::string>& options);
    int SelectedIndex() const;
    /// Raises OnValueChanged when the index changes.
    void SetSelectedIndex(int index);
    /// The selected option's text; none without options.
    std::optional<std::string> SelectedValue() const;
    void SelectWithoutNotify(int index);

    bool IsListShown() const { return isListShown_; }
    bool IsOpenedOnSelectedItem() const { return isOpenedOnSelectedItem_; }
    void SetIsOpenedOnSelectedItem(bool value) { isOpenedOnSelectedItem_ = value; }

    /// The option toggles' changes (wired by the list template).
    void OnToggleValueChanged(bool value);

    engine::Event<int> OnValueChanged;
    engine::Event<> OnOpened;
    engine::Event<int> OnSelected;
    engine::Event<> OnClosed;

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("dropdown", dropdown);
    }

    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::Transform> dropdownTransform;
    int childCount = 0;
    int toggleChangedInvokesCount = -1;
    bool isSelected = false;
    int selectedIndex = 0;

protected:
    void Update() override;

private:
    void ScrollToSelected();

    bool isListShown_ = false;
    bool isOpenedOnSelectedItem_ = true;
};

}  // namespace Orvello::DevPanel
