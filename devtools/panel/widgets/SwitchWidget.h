#pragma once
// An option list stepped through with two arrow buttons. Nothing is selected
// (index -1, empty text) until an arrow or a caller picks an option; the left
// arrow wraps to the last option, the right one to the first.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/panel/Widget.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

class SwitchWidget : public Widget {
public:
    using Option = std::optional<std::string>;

    /// The callback joins OnChanged; the options, when given, are set.
    static SwitchWidget* Create(DevMenu& devMenu, std::string_view label = {},
                                std::function<void(int, const Option&)> onChangeCallback = {},
                                GroupWidget* group = nullptr,
                                const std::vector<std::string>& options = {});

    void Initialize(Section& section) override;

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the options and selects nothing.
    void SetOptions(std::vector<std::string> values);
    int SelectedIndex() const { return current; }
    /// Selects (any index; one outside the options shows nothing) and raises
    /// OnChanged, OnValueChanged and OnIndexChanged, in that order.
    void SetSelectedIndex(int index);
    /// The option at the selected index, or none.
    Option SelectedValue() const;
    /// Selects the value's first position (-1 when it is not an option).
    void SetSelectedValue(std::string_view value);
    void SelectWithoutNotify(int index);

    engine::Event<int, const Option&> OnChanged;
    engine::Event<int> OnIndexChanged;
    engine::Event<const Option&> OnValueChanged;

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("leftButton", leftButton);
        v("rightButton", rightButton);
        v("selectedText", selectedText);
    }

    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::Text> selectedText;
    std::vector<std::string> options;
    int current = -1;

private:
    void ShowCurrent();
};

}  // namespace Orvello::DevPanel
