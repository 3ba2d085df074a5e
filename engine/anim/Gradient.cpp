/*
 * Looks up a colour list and an alpha list separately at the same clamped time, then merges the
 * two results. The lookup needs both lists in ascending time order, which SetKeys restores after
 * replacing them. One mode governs both lists.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Evaluates one channel list: keys sorted by time, `get` reads the key's value.
template <class Key, class Value, class Get>
Value Channel(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // Needs no bounds check: t is below the last key's time here, so the scan stops at that key at
    // the latest.
    size_t next = 1;
    while (keys[next].time < t) ++next;
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    // The later key wins: with keys at 0.2 and 0.6, t = 0.3 gives the value at 0.6.
    if (mode == GradientMode::Fixed) return get(b);
    const float span = b.time - a.time;
    // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25.
    const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * f;
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}},
      alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys,
                   std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    Sort();
}

void Gradient::Sort() {
    // Clamping comes before sorting, so times of 1.5 and 1.2 both become 1 and keep their given
    // order.
    for (auto& k : colorKeys_) k.time = Mathf::Clamp01(k.time);
    for (auto& k : alphaKeys_) k.time = Mathf::Clamp01(k.time);
    // Stability matters for keys sharing a time: the first given ends the blend before it, the
    // last starts the one after, making a hard step.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    const float t = Mathf::Clamp01(time);
    Color rgb = Channel(colorKeys_, t, mode, Color::white(),
                        [](const GradientColorKey& k) { return k.color; });
    const float alpha =
        Channel(alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    // Replaces whatever alpha the colour keys carried.
    rgb.a = alpha;
    return rgb;
}

}  // namespace engine
