#pragma once
// The pixels of texture assets, decoded once per engine on first use. A
// texture's name is a data-relative image file ("ui/Controls.png") or, without
// an extension, textures/<name>.png. A missing or unreadable image is reported
// once and drawn as plain white (tinted by its colour), since most textures
// are still to be drawn.

#include <map>
#include <memory>
#include <string>

#include "engine/draw/ImageFile.h"

namespace engine {

class Engine;
class Texture;

class TextureImages {
public:
    TextureImages() = default;
    explicit TextureImages(Engine&) {}

    /// The image of the texture, or null when it has none.
    const ImageRgba* Find(const Texture& texture);
    /// The data-relative file a texture name stands for.
    static std::string FileOf(const std::string& textureName);

private:
    std::map<std::string, std::unique_ptr<ImageRgba>, std::less<>> images_;
};

}  // namespace engine
