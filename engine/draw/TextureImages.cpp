/*
 * Maps a texture's name to an image file and caches the decoded pixels by name, so a repeated
 * lookup does not go back to the disk.
 */
#include "engine/draw/TextureImages.h"

#include "engine/core/DataPath.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture.h"

namespace engine {

std::string TextureImages::FileOf(const std::string& name) {
    const auto slash = name.rfind('/');
    const auto dot = name.rfind('.');
    // A dot counts as an extension when it follows the last slash: "fx.old/smoke" becomes
    // "textures/fx.old/smoke.png".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return hasExtension ? name : "textures/" + name + ".png";
}

const ImageRgba* TextureImages::Find(const Texture& texture) {
    if (texture.name.empty()) return nullptr;
    if (auto it = images_.find(texture.name); it != images_.end()) return it->second.get();
    std::unique_ptr<ImageRgba> image;
    const std::string relative = FileOf(texture.name);
    std::filesystem::path file;
    std::error_code ec;
    if (DataPath::Resolve(relative, file, "Texture")) {
        if (!std::filesystem::exists(file, ec)) {
            Debug::LogWarning("Texture '" + texture.name + "' has no image (" + relative +
                              "); it is drawn white");
        } else {
            image = std::make_unique<ImageRgba>();
            if (!ImageFile::Read(file, *image)) image.reset();
        }
    }
    // Failures are stored as null too, which keeps the warning to one per name and stops further
    // read attempts.
    return images_.emplace(texture.name, std::move(image)).first->second.get();
}

}  // namespace engine
