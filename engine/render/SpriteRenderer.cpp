/*
 * Mirrors a sprite's bounds by negating the centre on each flipped axis; size is unaffected.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    if (!sprite_) return {};
    Bounds b = sprite_->bounds();
    if (flipX_) b.center.x = -b.center.x;
    if (flipY_) b.center.y = -b.center.y;
    return b;
}

}  // namespace engine
