#pragma once
// A one-line text input: the end of an edit (confirmed or left) raises
// OnValueChanged with the text; typing alone and writes by code raise nothing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "devtools/panel/Widget.h"
#include "engine/core/Event.h"
#include "engine/ui/InputField.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

class InputWidget : public Widget {
public:
    /// Placeholder and text when given; the callback joins OnValueChanged.
    static InputWidget* Create(DevMenu& devMenu, std::string_view label = {},
                               const std::optional<std::string>& placeholder = std::nullopt,
                               const std::optional<std::string>& text = std::nullopt,
                               std::function<void(const std::string&)> onValueChangeCallback = {},
                               GroupWidget* group = nullptr);

    void Initialize(Section& section) override;

    std::string Text() const;
    void SetText(std::string_view text);
    /// Writes the text without the input's own change notification.
    void SetTextWithoutNotify(std::string_view text);
    engine::Color TextColor() const;
    void SetTextColor(const engine::Color& color);
    /// None when the placeholder is not a text; writes then do nothing.
    std::optional<std::string> PlaceholderText() const;
    void SetPlaceholderText(std::string_view text);
    engine::Color PlaceholderColor() const;
    void SetPlaceholderColor(const engine::Color& color);

    engine::Event<const std::string&> OnValueChanged;

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("inputField", inputField);
    }

    engine::Ref<engine::InputField> inputField;

protected:
    /// Create's steps after the widget is made (the text field's too).
    static void Finish(InputWidget& widget, const std::optional<std::string>& placeholder,
                       const std::optional<std::string>& text,
                       std::function<void(const std::string&)> onValueChangeCallback,
                       GroupWidget* group);
};

}  // namespace Orvello::DevPanel
