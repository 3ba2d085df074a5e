#pragma once
// A rectangle of a texture shown by sprite renderers and UI images: its pixel
// rectangle, pivot (0..1 of the rectangle) and pixels per world unit.

#include <memory>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    /// A sprite over `rect` of `texture` (may be null headless).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    /// Local bounds in world units, centred per the pivot, zero depth.
    Bounds bounds() const;
};

}  // namespace engine
