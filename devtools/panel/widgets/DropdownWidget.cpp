/*
 * Turns the engine dropdown's value changes, child count and option toggles into the widget's four
 * events. Initialize records the closed child count and subscribes the widget's own handlers;
 * Update then compares counts and raises OnOpened or OnClosed on a change of state. While the list
 * is open, a toggle change marks a pick, and closing reports it through OnSelected.
 */
#include "devtools/panel/widgets/DropdownWidget.h"

#include <algorithm>

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

namespace Orvello::DevPanel {

DropdownWidget* DropdownWidget::Create(DevMenu& devMenu, std::string_view label,
                                       std::function<void(int)> onValueSelectedCallback,
                                       GroupWidget* group, const std::vector<std::string>& options) {
    DropdownWidget* widget = devMenu.AddWidget<DropdownWidget>(label);
    if (!widget) return nullptr;
    if (onValueSelectedCallback) widget->OnSelected.Subscribe(std::move(onValueSelectedCallback));
    if (group) group->AddNestedWidget(widget);
    if (!options.empty()) widget->SetOptions(options);
    return widget;
}

void DropdownWidget::Initialize(Section& section) {
    Widget::Initialize(section);
    engine::Dropdown* control = dropdown.get();
    if (!control) return;
    dropdownTransform = control->transform();
    // Must be taken while the list is closed: Update compares against it, and ScrollToSelected
    // uses it as the list's child index.
    childCount = control->transform()->childCount();
    control->onValueChanged.AddListener([this](int index) { OnValueChanged.Invoke(index); });
    // The widget's own handlers come before any caller's.
    OnValueChanged.Subscribe([this](int index) { selectedIndex = index; });
    OnOpened.Subscribe([this] {
        // A list opens with nothing picked yet and the selected item as the
        // one a pick of the same item reports.
        isSelected = false;
        // With option 2 selected, picking 2 again changes no value, so this 2 is what closing
        // reports; picking 4 overwrites it through OnValueChanged first.
        selectedIndex = SelectedIndex();
        if (isOpenedOnSelectedItem_) ScrollToSelected();
    });
    OnClosed.Subscribe([this] {
        // Closing without a toggle change leaves isSelected false and reports nothing.
        if (isSelected) OnSelected.Invoke(selectedIndex);
        toggleChangedInvokesCount = -1;
    });
}

void DropdownWidget::Update() {
    const engine::Transform* t = dropdownTransform.get();
    if (!t) return;
    if (!isListShown_ && t->childCount() != childCount) {
        // The flag changes before the event, so handlers that ask IsListShown see the new state,
        // and the event is raised once per opening.
        isListShown_ = true;
        OnOpened.Invoke();
    } else if (isListShown_ && t->childCount() == childCount) {
        isListShown_ = false;
        OnClosed.Invoke();
    }
}

void DropdownWidget::OnToggleValueChanged(bool value) {
    // Only a change that arrives once Update has seen the list open counts as a pick; earlier ones
    // leave this false, and the index they store is replaced on opening.
    isSelected = isListShown_;
    if (!isListShown_ && value) selectedIndex = toggleChangedInvokesCount;
    ++toggleChangedInvokesCount;
}

void DropdownWidget::SetOptions(const std::vector<std::string>& options) {
    engine::Dropdown* control = dropdown.get();
    if (!control) return;
    control->ClearOptions();
    control->AddOptions(options);
}

int DropdownWidget::SelectedIndex() const {
    return dropdown ? dropdown->value() : 0;
}

void DropdownWidget::SetSelectedIndex(int index) {
    if (engine::Dropdown* control = dropdown.get()) control->SetValue(index);
}

std::optional<std::string> DropdownWidget::SelectedValue() const {
    const engine::Dropdown* control = dropdown.get();
    if (!control) return std::nullopt;
    const int value = control->value();
    const auto& options = control->options();
    // An empty option list, or an index outside it, gives no text instead of an invalid read.
    if (value < 0 || value >= static_cast<int>(options.size())) return std::nullopt;
    return options[value].text;
}

void DropdownWidget::SelectWithoutNotify(int index) {
    // selectedIndex does not follow a silent set; it is read afresh from the control when the list
    // opens.
    if (engine::Dropdown* control = dropdown.get()) control->SetValueWithoutNotify(index);
}

void DropdownWidget::ScrollToSelected() {
    const engine::Dropdown* control = dropdown.get();
    const engine::Transform* t = dropdownTransform.get();
    if (!control || !t) return;
    const int value = control->value();
    if (value < 0 || value >= static_cast<int>(control->options().size())) return;
    if (childCount >= t->childCount()) return;
    // The list is the first child past the closed count: with 3 children when closed, it is child
    // 3.
    const engine::GameObject* list = t->GetChild(childCount)->gameObject();
    const auto* listRect = list->GetComponent<engine::RectTransform>();
    auto* scroll = list->GetComponentInChildren<engine::ScrollRect>(true);
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    // Child 0 of the content is not an option, so option 0 is child 1 and the selected one is at
    // value + 1.
    if (!listRect || !content || value + 1 >= content->transform()->childCount()) return;
    const float listHeight = listRect->rect().height;
    const engine::Bounds item = engine::RectTransformUtility::CalculateRelativeRectTransformBounds(
        content->transform(), content->transform()->GetChild(value + 1));
    engine::Vector2 position = content->anchoredPosition();
    // Centres the item in the list, but not above the top: in a list 200 high, an item centred at
    // -300 gives 300 - 100 = 200, and one at -10 gives -90, raised to 0. The next line stops
    // content taller than the list at its bottom end.
    float y = std::max(-item.center.y - listHeight / 2.0f, 0.0f);
    y = std::min(y, content->rect().height - listHeight);
    position.y = y;
    content->SetAnchoredPosition(position);
}

}  // namespace Orvello::DevPanel
