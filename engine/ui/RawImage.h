#pragma once
// RawImage: draws a texture (a render target, a downloaded picture) with a
// UV rectangle, without sprite slicing.

#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    /// The part of the texture shown, in 0..1 texture coordinates.
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& rect) { uvRect_ = rect; }

    /// The texture's pixel size times the UV rectangle's size.
    void SetNativeSize() override;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("uvRect", uvRect_);
    }

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
