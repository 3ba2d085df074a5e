#pragma once
// A particle colour given as one colour, a random pick between two, or a
// gradient. Made implicitly from a Color (`main.startColor = Color::red()`).


#include "engine/anim/Gradient.h"
#include "engine/math/Color.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class ParticleSystemGradientMode : int {
    Color = 0,
    Gradient = 1,
    TwoColors = 2,
    TwoGradients = 3,
    RandomColor = 4
};

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::white();
    Color colorMax = Color::white();  // the colour in Color mode
    Gradient gradientMin;
    Gradient gradientMax;  // the gradient in Gradient and RandomColor modes

    MinMaxGradient() = default;
    MinMaxGradient(const Color& c) : colorMax(c) {}  // NOLINT: assigned from colours
    MinMaxGradient(const Color& min, const Color& max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}
    MinMaxGradient(Gradient g)
        : mode(ParticleSystemGradientMode::Gradient), gradientMax(std::move(g)) {}  // NOLINT

    const Color& color() const { return colorMax; }
    Color Evaluate(float time, float lerp = 1.0f) const {
        switch (mode) {
            case ParticleSystemGradientMode::Color:
                return colorMax;
            case ParticleSystemGradientMode::TwoColors:
                return Color::Lerp(colorMin, colorMax, lerp);
            case ParticleSystemGradientMode::Gradient:
                return gradientMax.Evaluate(time);
            case ParticleSystemGradientMode::TwoGradients:
                return Color::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), lerp);
            case ParticleSystemGradientMode::RandomColor:
                return gradientMax.Evaluate(lerp);
        }
        return colorMax;
    }

    template <class V>
    void Fields(V& v) {
        v("mode", mode);
        v("colorMin", colorMin);
        v("colorMax", colorMax);
        v("gradientMin", gradientMin);
        v("gradientMax", gradientMax);
    }
};

}  // namespace engine
