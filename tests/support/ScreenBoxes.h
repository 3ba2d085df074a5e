#pragma once
// Where a named UI rectangle shows in a screenshot: screen tests replay a run
// headless at the picture's size (the runs are deterministic), then look the
// rectangle up by its object's name and read or tap the pixels inside it.

#include <string>
#include <string_view>

#include "engine/draw/ImageFile.h"

namespace engine {
class RectTransform;
}

namespace engine::test {

/// A box of picture pixels, origin top left as a PNG is stored: columns
/// x0 .. x1 - 1 and rows y0 .. y1 - 1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    float centerX() const { return 0.5f * static_cast<float>(x0 + x1); }
    float centerY() const { return 0.5f * static_cast<float>(y0 + y1); }
};

/// The pixel box of the active object `name`'s RectTransform in a picture of
/// `width` x `height` pixels taken of the current frame, clipped to the
/// picture; false when no active object of that name has a rectangle.
bool FindPixelBox(std::string_view name, int width, int height, PixelBox& box);
/// The same for a given rectangle.
PixelBox PixelBoxOf(const RectTransform& rect, int width, int height);
/// The same box, with a test failure when the object is missing or its box
/// is empty.
PixelBox ExpectPixelBox(std::string_view name, int width, int height);
/// The box's centre as `--tap` takes it ("X,Y").
std::string TapPoint(const PixelBox& box);

/// Hue in degrees and saturation (HSV) of a colour (0..1 channels).
void HueSat(float r, float g, float b, float& hue, float& sat);

/// Whether a pixel's hue lies within `tolerance` degrees of `hue` and it is
/// at least `minSat` saturated (lighting and shading change brightness, not
/// hue).
bool HasHue(Color32 pixel, float hue, float tolerance = 25.0f, float minSat = 0.35f);

/// Share (0..1) of the box's pixels for which `test` holds.
template <class F>
float ShareOf(const ImageRgba& image, const PixelBox& box, F test) {
    long hits = 0, all = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x, ++all)
            if (test(image.At(x, y))) ++hits;
    return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
}

}  // namespace engine::test
