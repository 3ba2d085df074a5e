#pragma once
// RGBA8 images read from and written to image files (stb): textures and
// sprite sheets from the data folder, screenshots to PNG. Rows run top to
// bottom.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct ImageRgba {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4, top row first

    bool empty() const { return width <= 0 || height <= 0; }
    /// The pixel at (x, y), y from the top; clear outside the image.
    Color32 At(int x, int y) const;
};

class ImageFile {
public:
    /// PNG, JPEG, BMP or TGA; false (logged with the path) when it cannot be
    /// read.
    static bool Read(const std::filesystem::path& path, ImageRgba& out);
    /// False (logged) when the file cannot be written.
    static bool WritePng(const std::filesystem::path& path, const ImageRgba& image);
};

}  // namespace engine
