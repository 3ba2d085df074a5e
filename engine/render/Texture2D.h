#pragma once
// A texture whose pixels are made in code (the developer panel's chart, a
// generated picture): 8-bit RGBA, row 0 at the bottom. SetPixel and SetPixels
// change the pixels here; Apply tells the front end to upload them, which it
// does at the next draw that shows the texture (a RawImage, a sprite, a
// material). Until the first Apply the texture is transparent black.
// Misuse (a bad size, a pixel array of the wrong length, a point outside the
// texture) is logged and skipped.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
public:
    /// The largest side a texture may have, pixels.
    static constexpr int kMaxSize = 8192;

    /// Transparent black; a side outside 1..kMaxSize is logged and the
    /// texture is empty (0 x 0).
    Texture2D(int width, int height);

    /// Clear outside the texture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    /// Every pixel, rows from the bottom, each left to right.
    std::vector<Color> GetPixels() const;
    void SetPixels(const std::vector<Color>& colors);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void SetPixels32(const std::vector<Color32>& colors);

    /// Makes the changes since the last Apply visible.
    void Apply();
    /// Counts the Apply calls: the front end uploads when it changes.
    uint64_t updateCount() const { return updateCount_; }
    /// The pixels as last applied, rows from the bottom.
    const std::vector<Color32>& appliedPixels() const { return applied_; }

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool CheckCount(size_t count, const char* what) const;

    std::vector<Color32> pixels_;
    std::vector<Color32> applied_;
    uint64_t updateCount_ = 0;
};

}  // namespace engine
