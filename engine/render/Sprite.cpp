/*
 * Builds sprites from a texture rectangle and converts their pixel size to world units.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture ? texture->name : std::string();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // Zero or negative values become 100, since bounds() divides by this.
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return sprite;
}

Bounds Sprite::bounds() const {
    const float w = rect.width / pixelsPerUnit;
    const float h = rect.height / pixelsPerUnit;
    // The pivot sits at the local origin: 100x50 pixels at 100 per unit with pivot (0, 0) gives
    // centre (0.5, 0.25).
    return Bounds(Vector3(w * (0.5f - pivot.x), h * (0.5f - pivot.y), 0.0f), Vector3(w, h, 0.0f));
}

}  // namespace engine
