#pragma once
// A colour ramp over [0, 1] made of colour keys and alpha keys, evaluated
// separately and combined. Health bars colour their fill by fraction with one;
// particle start colours and trails use them too. Loadable through Fields.

#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::white();  // alpha ignored
    float time = 0.0f;             // 0..1

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("time", time);
    }
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("time", time);
    }
};

/// Blend interpolates between neighbouring keys; Fixed holds each key's
/// value from the previous key up to its own time.
enum class GradientMode : int { Blend = 0, Fixed = 1 };

class Gradient {
public:
    /// White and opaque from 0 to 1.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    /// `time` is clamped to [0, 1]. Without colour keys the colour is white,
    /// without alpha keys the alpha is 1.
    Color Evaluate(float time) const;

    /// Keys are sorted by time (times clamped to [0, 1]).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    GradientMode mode = GradientMode::Blend;

    template <class V>
    void Fields(V& v) {
        v("colorKeys", colorKeys_);
        v("alphaKeys", alphaKeys_);
        v("mode", mode);
        Sort();
    }

private:
    void Sort();

    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
