#pragma once
// A divider: two lines around its label (a titled divider), or without a
// label and lines a plain vertical space of `Space` units.

#include <optional>
#include <string_view>

#include "devtools/panel/Widget.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

class SeparatorWidget : public Widget {
public:
    /// Space when given; folded into the group; lines shown as asked.
    static SeparatorWidget* Create(DevMenu& devMenu, std::string_view label = {},
                                   std::optional<float> space = std::nullopt,
                                   bool isLinesVisible = true, GroupWidget* group = nullptr);

    /// The widget's height (UI units).
    float Space() const;
    void SetSpace(float value);
    bool IsLinesVisible() const { return isLinesVisible; }
    void SetIsLinesVisible(bool value);

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("ownRect", ownRect);
        v("lineL", lineL);
        v("lineR", lineR);
        v("isLinesVisible", isLinesVisible);
    }

    engine::Ref<engine::RectTransform> ownRect;
    engine::Ref<engine::Image> lineL;
    engine::Ref<engine::Image> lineR;
    bool isLinesVisible = true;
};

}  // namespace Orvello::DevPanel
