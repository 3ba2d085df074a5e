#pragma once
// Padding of a layout group: insets from each edge, in UI units.

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }

    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

}  // namespace engine
