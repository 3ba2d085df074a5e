#pragma once
// A texture that Graphics::Blit draws into. Headless and windowed alike the
// canvas programs draw into its pixels on the CPU (CanvasProgram.h), so what
// a blit makes is the same in tests and on screen; a blit applies the result.

#include <memory>

#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture : public Texture2D {
public:
    using Texture2D::Texture2D;

    /// A target of the size, for the caller to release when done.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height) {
        return std::make_shared<RenderTexture>(width, height);
    }
    static void ReleaseTemporary(std::shared_ptr<RenderTexture>& texture) { texture.reset(); }
};

}  // namespace engine
