/*
 * Steps one index, current, through a list of strings and keeps a text label in line with it.
 * Arrow clicks and selection by value both go through SetSelectedIndex, which stores the index,
 * redraws the label and then raises the three events. SetOptions and SelectWithoutNotify change
 * the state and the label without raising an event.
 */
#include "devtools/panel/widgets/SwitchWidget.h"

#include <algorithm>

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"

namespace Orvello::DevPanel {

SwitchWidget* SwitchWidget::Create(DevMenu& devMenu, std::string_view label,
                                   std::function<void(int, const Option&)> onChangeCallback,
                                   GroupWidget* group, const std::vector<std::string>& options) {
    SwitchWidget* widget = devMenu.AddWidget<SwitchWidget>(label);
    if (!widget) return nullptr;
    if (onChangeCallback) widget->OnChanged.Subscribe(std::move(onChangeCallback));
    if (!options.empty()) widget->SetOptions(options);
    if (group) group->AddNestedWidget(widget);
    return widget;
}

void SwitchWidget::Initialize(Section& section) {
    Widget::Initialize(section);
    if (engine::Button* left = leftButton.get())
        left->onClick.AddListener([this] {
            const int count = static_cast<int>(options.size());
            const int previous = current - 1;
            // The min pulls an index beyond the list back to its end: with 3 options, current 9
            // gives previous 8 and selects 2. From 0 or from no selection previous is negative, so
            // the last option is taken.
            SetSelectedIndex(previous < 0 ? count - 1 : std::min(previous, count - 1));
        });
    if (engine::Button* right = rightButton.get())
        right->onClick.AddListener([this] {
            const int count = static_cast<int>(options.size());
            const int next = current + 1;
            SetSelectedIndex(next > 0 && next < count ? next : 0);
        });
}

void SwitchWidget::SetOptions(std::vector<std::string> values) {
    options = std::move(values);
    current = -1;
    if (engine::Text* text = selectedText.get()) text->SetText("");
}

SwitchWidget::Option SwitchWidget::SelectedValue() const {
    if (current < 0 || current >= static_cast<int>(options.size())) return std::nullopt;
    return options[current];
}

void SwitchWidget::SetSelectedIndex(int index) {
    current = index;
    ShowCurrent();
    // SelectedValue returns a copy, so the value passed to the handlers stays valid even if one of
    // them replaces the options.
    const Option option = SelectedValue();
    OnChanged.Invoke(current, option);
    OnValueChanged.Invoke(option);
    OnIndexChanged.Invoke(current);
}

void SwitchWidget::SetSelectedValue(std::string_view value) {
    const auto it = std::find(options.begin(), options.end(), value);
    SetSelectedIndex(it == options.end() ? -1 : static_cast<int>(it - options.begin()));
}

void SwitchWidget::SelectWithoutNotify(int index) {
    current = index;
    ShowCurrent();
}

void SwitchWidget::ShowCurrent() {
    // Without an option the label is emptied, so the previous one does not stay on screen.
    if (engine::Text* text = selectedText.get()) text->SetText(SelectedValue().value_or(""));
}

}  // namespace Orvello::DevPanel
