#pragma once
// Draws a sprite tinted by a colour, optionally mirrored (world-space icons,
// arena decals). Headless only its state and bounds matter.

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }

    /// The sprite's bounds (mirrored by the flips); empty without a sprite.
    Bounds localBounds() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("color", color_);
        v("flipX", flipX_);
        v("flipY", flipY_);
    }

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
