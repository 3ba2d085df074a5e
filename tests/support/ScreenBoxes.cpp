/*
 * Finds a UI object by name, turns its screen rectangle into pixel bounds within a picture, and
 * writes the centre of such a box as "x,y" text. A separate pair of functions tests whether a
 * pixel has a given hue.
 */
#include "tests/support/ScreenBoxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::test {

void HueSat(float r, float g, float b, float& hue, float& sat) {
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const float d = mx - mn;
    sat = mx > 0.0f ? d / mx : 0.0f;
    // Grey has no hue; 0 stands in and saturation is near zero for all but very dark pixels.
    if (d <= 1e-6f) {
        hue = 0.0f;
        return;
    }
    if (mx == r)
        hue = 60.0f * std::fmod((g - b) / d, 6.0f);
    else if (mx == g)
        hue = 60.0f * ((b - r) / d + 2.0f);
    else
        hue = 60.0f * ((r - g) / d + 4.0f);
    // fmod keeps the sign: (1, 0, 0.5) gives -30, which becomes 330.
    if (hue < 0.0f) hue += 360.0f;
}

bool HasHue(Color32 pixel, float hue, float tolerance, float minSat) {
    float h = 0, sat = 0;
    HueSat(pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, h, sat);
    // Hue is a circle: 350 and 10 differ by 340 here, and the next line makes that 20.
    float diff = std::fabs(h - hue);
    diff = std::min(diff, 360.0f - diff);
    return sat >= minSat && diff <= tolerance;
}

PixelBox PixelBoxOf(const RectTransform& rect, int width, int height) {
    const Rect r = RectTransformUtility::ScreenRect(&rect);
    // Screen y grows upwards from the bottom row; picture rows go down.
    auto column = [&](float x) { return std::clamp(static_cast<int>(std::lround(x)), 0, width); };
    auto row = [&](float y) {
        return std::clamp(height - static_cast<int>(std::lround(y)), 0, height);
    };
    // The top row comes from yMax: at height 100, y from 20 to 70 gives rows 30 to 80.
    return {column(r.xMin()), row(r.yMax()), column(r.xMax()), row(r.yMin())};
}

bool FindPixelBox(std::string_view name, int width, int height, PixelBox& box) {
    GameObject* go = GameObject::Find(std::string(name));
    const RectTransform* rect = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    box = PixelBoxOf(*rect, width, height);
    return true;
}

PixelBox ExpectPixelBox(std::string_view name, int width, int height) {
    PixelBox box;
    // EXPECT does not stop the test, so after a failed search the caller gets a default box.
    EXPECT_TRUE(FindPixelBox(name, width, height, box)) << name;
    EXPECT_FALSE(box.empty()) << name;
    return box;
}

std::string TapPoint(const PixelBox& box) {
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g", box.centerX(), box.centerY());
    return text;
}

}  // namespace engine::test
