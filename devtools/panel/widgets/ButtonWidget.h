#pragma once
// A push button with a caption; its label sits beside it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "devtools/panel/Widget.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

class ButtonWidget : public Widget {
public:
    /// Caption when given; the callback joins OnClick; folded into `group`.
    static ButtonWidget* Create(DevMenu& devMenu, std::string_view label = {},
                                const std::optional<std::string>& caption = std::nullopt,
                                std::function<void()> onClickCallback = {},
                                GroupWidget* group = nullptr);

    void Initialize(Section& section) override;

    std::string Caption() const;
    void SetCaption(std::string_view text);
    engine::Color CaptionColor() const;
    void SetCaptionColor(const engine::Color& color);
    /// The button image's colour.
    engine::Color ButtonColor() const;
    void SetButtonColor(const engine::Color& color);

    engine::Event<> OnClick;

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("button", button);
        v("caption", caption);
    }

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> caption;
};

}  // namespace Orvello::DevPanel
