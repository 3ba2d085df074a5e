#pragma once
// The colour field's picker: red, green and blue sliders over a swatch that
// shows the current colour. Its colour can be set whole or one channel at a
// time (red, green, blue, alpha, or hue, saturation and value); every change,
// by the user or by code, raises onValueChanged with the new colour.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEvent.h"

namespace Orvello::DevPanel {

enum class ColorValues { R = 0, G = 1, B = 2, A = 3, Hue = 4, Saturation = 5, Value = 6 };

class ColorPicker : public engine::MonoBehaviour {
public:
    const engine::Color& CurrentColor() const { return color_; }
    void SetCurrentColor(const engine::Color& color);
    /// Sets one channel (0-1; hue too is a fraction of the circle).
    void AssignColor(ColorValues type, float value);

    engine::UIEvent<engine::Color> onValueChanged;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("swatch", swatch_);
        v("red", red_);
        v("green", green_);
        v("blue", blue_);
        v("color", color_);
    }

protected:
    void Awake() override;

private:
    void Apply(const engine::Color& color);
    void ShowColor();

    engine::Ref<engine::Image> swatch_;
    engine::Ref<engine::Slider> red_;
    engine::Ref<engine::Slider> green_;
    engine::Ref<engine::Slider> blue_;
    engine::Color color_ = engine::Color::white();
};

}  // namespace Orvello::DevPanel
