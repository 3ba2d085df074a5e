/*
 * Moves RGBA8 images between memory and disk through stb. Both directions use four tightly packed
 * bytes per pixel, and failures are logged and returned as false.
 */
#include "engine/draw/ImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/log/Debug.h"

namespace engine {

Color32 ImageRgba::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

bool ImageFile::Read(const std::filesystem::path& path, ImageRgba& out) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand any source to RGBA, so the size computed below holds whatever
    // channels reports.
    uint8_t* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        Debug::LogError("Image " + path.string() + " could not be read: " +
                        (stbi_failure_reason() ? stbi_failure_reason() : "unknown error"));
        return false;
    }
    out.width = w;
    out.height = h;
    out.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool ImageFile::WritePng(const std::filesystem::path& path, const ImageRgba& image) {
    // The writer reads height rows of width * 4 bytes, so a shorter buffer is refused before it
    // can be read past its end.
    if (image.empty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) {
        Debug::LogError("Image " + path.string() + " was not written: the image is empty");
        return false;
    }
    if (!stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4)) {
        Debug::LogError("Image " + path.string() + " could not be written");
        return false;
    }
    return true;
}

}  // namespace engine
