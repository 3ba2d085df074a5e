#pragma once
// A colour field: the picker's sliders and swatch, and an "Alpha" slider
// (a decimal slider widget of the template, outside the section's widget
// list) that sets the picker's alpha. Starts opaque white.

#include <functional>
#include <string_view>

#include "devtools/panel/Widget.h"
#include "devtools/panel/widgets/ColorPicker.h"
#include "devtools/panel/widgets/SliderWidget.h"
#include "engine/core/Event.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

class ColorWidget : public Widget {
public:
    static ColorWidget* Create(DevMenu& devMenu, std::string_view label = {},
                               std::function<void(const engine::Color&)> onColorChangeCallback = {},
                               GroupWidget* group = nullptr);

    void Initialize(Section& section) override;

    engine::Color CurrentColor() const;
    void SetCurrentColor(const engine::Color& color);

    engine::Event<const engine::Color&> OnColorChanged;

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("colorPicker", colorPicker);
        v("alphaSlider", alphaSlider);
    }

    engine::Ref<ColorPicker> colorPicker;
    engine::Ref<SliderWidget> alphaSlider;
};

}  // namespace Orvello::DevPanel
