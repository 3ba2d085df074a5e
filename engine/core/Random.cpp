#include "engine/core/Random.h"

#include <utility>

namespace engine {

void Rng::InitState(uint32_t seed) {
    // Seed expansion with the 1812433253 linear recurrence, so nearby seeds give
    // unrelated sequences and no state word is zero.
    s_[0] = seed;
    for (uint32_t i = 1; i < 4; ++i) s_[i] = 1812433253u * (s_[i - 1] ^ (s_[i - 1] >> 30)) + i;
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Rng::NextUInt() {
    uint32_t t = s_[0] ^ (s_[0] << 11);
    s_[0] = s_[1];
    s_[1] = s_[2];
    s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
    return s_[3];
}

int Rng::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t r = (static_cast<uint64_t>(NextUInt()) << 32 | NextUInt()) % span;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r));
}

float Rng::value() {
    // 23 random bits over 2^23 - 1 steps: both 0 and 1 are reachable.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Rng::Range(float min, float max) {
    if (min > max) std::swap(min, max);
    const float t = value();
    const float r = min + (max - min) * t;
    return r > max ? max : r;
}

Rng& Random::Shared() {
    static Rng rng;
    return rng;
}

}  // namespace engine
