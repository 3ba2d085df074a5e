#include "tests/support/ScreenBoxes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::test {

bool FindPixelBox(std::string_view name, int width, int height, PixelBox& box) {
    GameObject* go = GameObject::Find(std::string(name));
    const RectTransform* rect = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    const Rect r = RectTransformUtility::ScreenRect(rect);
    // Screen y grows upwards from the bottom row; picture rows go down.
    auto column = [&](float x) { return std::clamp(static_cast<int>(std::lround(x)), 0, width); };
    auto row = [&](float y) {
        return std::clamp(height - static_cast<int>(std::lround(y)), 0, height);
    };
    box = {column(r.xMin()), row(r.yMax()), column(r.xMax()), row(r.yMin())};
    return true;
}

}  // namespace engine::test
