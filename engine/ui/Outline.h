#pragma once
// Outline: rings the text on its object in `effectColor`, as wide as the
// larger part of `effectDistance` (text units), under its letters; the text's
// alpha multiplies the ring's. The canvas draws it as the "UI/Font" program's
// outline (CanvasProgram.h); a text whose own material is of that program
// keeps its material's look. On other graphics it draws nothing.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Outline final : public UIBehaviour {
public:
    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color) { effectColor_ = color; }
    const Vector2& effectDistance() const { return effectDistance_; }
    void SetEffectDistance(const Vector2& distance) { effectDistance_ = distance; }
    /// The ring's width, text units: the larger part of the distance.
    float width() const;

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("effectColor", effectColor_);
        v("effectDistance", effectDistance_);
    }

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
};

}  // namespace engine
