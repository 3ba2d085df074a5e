/*
 * Keeps one RGBA colour and the controls that show it in step. Slider moves enter through
 * AssignColor and whole colours through SetCurrentColor; both end in Apply, which drops an
 * unchanged colour, stores a new one, redraws and then raises the event. Hue, saturation and value
 * are not stored: they are worked out from RGB for each such edit and turned back.
 */
#include "devtools/panel/widgets/ColorPicker.h"

#include <algorithm>
#include <cmath>

namespace Orvello::DevPanel {

namespace {

struct Hsv {
    float h = 0.0f, s = 0.0f, v = 0.0f;
};

Hsv ToHsv(const engine::Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    Hsv out;
    out.v = max;
    out.s = max > 0.0f ? delta / max : 0.0f;
    // A grey has no hue: leaving here keeps h at 0 and avoids dividing by a zero delta below.
    if (delta <= 0.0f) return out;
    float h = 0.0f;
    if (max == c.r)
        h = (c.g - c.b) / delta;
    else if (max == c.g)
        h = 2.0f + (c.b - c.r) / delta;
    else
        h = 4.0f + (c.r - c.g) / delta;
    h /= 6.0f;
    // Hues just below red come out negative and wrap round: (1, 0, 0.5) gives -0.5 / 6 = -0.083,
    // stored as 0.917.
    out.h = h < 0.0f ? h + 1.0f : h;
    return out;
}

engine::Color FromHsv(const Hsv& hsv, float alpha) {
    // Only the fraction of the hue counts, so 1.0 is the same red as 0.0, and 0.75 becomes 4.5:
    // sector 4, halfway through.
    const float h = (hsv.h - std::floor(hsv.h)) * 6.0f;
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float v = hsv.v, p = v * (1.0f - hsv.s), q = v * (1.0f - hsv.s * f),
                t = v * (1.0f - hsv.s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p, alpha};
        case 1: return {q, v, p, alpha};
        case 2: return {p, v, t, alpha};
        case 3: return {p, q, v, alpha};
        case 4: return {t, p, v, alpha};
        default: return {v, p, q, alpha};
    }
}

}  // namespace

void ColorPicker::Awake() {
    auto wire = [this](engine::Ref<engine::Slider>& slider, ColorValues channel) {
        if (engine::Slider* s = slider.get())
            s->onValueChanged.AddListener([this, channel](float v) { AssignColor(channel, v); });
    };
    wire(red_, ColorValues::R);
    wire(green_, ColorValues::G);
    wire(blue_, ColorValues::B);
    ShowColor();
}

void ColorPicker::SetCurrentColor(const engine::Color& color) {
    Apply(color);
}

void ColorPicker::AssignColor(ColorValues type, float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    engine::Color c = color_;
    switch (type) {
        case ColorValues::R: c.r = v; break;
        case ColorValues::G: c.g = v; break;
        case ColorValues::B: c.b = v; break;
        case ColorValues::A: c.a = v; break;
        case ColorValues::Hue:
        case ColorValues::Saturation:
        case ColorValues::Value: {
            Hsv hsv = ToHsv(c);
            if (type == ColorValues::Hue) hsv.h = v;
            if (type == ColorValues::Saturation) hsv.s = v;
            if (type == ColorValues::Value) hsv.v = v;
            // HSV carries no alpha, so the current one is handed through.
            c = FromHsv(hsv, c.a);
            break;
        }
    }
    Apply(c);
}

void ColorPicker::Apply(const engine::Color& color) {
    // Setting the same colour again ends here, so a listener that writes the colour back does not
    // start a loop.
    if (color == color_) return;
    color_ = color;
    ShowColor();
    onValueChanged.Invoke(color_);
}

void ColorPicker::ShowColor() {
    if (engine::Image* image = swatch_.get()) image->SetColor(color_);
    // Written silently, because a notifying write would come back through AssignColor.
    if (engine::Slider* s = red_.get()) s->SetValueWithoutNotify(color_.r);
    if (engine::Slider* s = green_.get()) s->SetValueWithoutNotify(color_.g);
    if (engine::Slider* s = blue_.get()) s->SetValueWithoutNotify(color_.b);
}

}  // namespace Orvello::DevPanel
