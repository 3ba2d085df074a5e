#pragma once
// The game's seedable random generator. `Rng` is a value type (xorshift128, so
// a seed gives the same sequence on every platform); `Random` is the shared
// main-thread instance game code calls. Worker threads use their own `Rng`.

#include <cstdint>

namespace engine {

class Rng {
public:
    explicit Rng(uint32_t seed = 0x2545F491u) { InitState(seed); }

    void InitState(uint32_t seed);

    /// Integer in [min, max); returns min when max <= min.
    int Range(int min, int max);
    /// Float in [min, max], both ends included; the bounds are swapped when inverted.
    float Range(float min, float max);
    /// Float in [0, 1], both ends included.
    float value();

    uint32_t NextUInt();

private:
    uint32_t s_[4];
};

class Random {
public:
    static void InitState(uint32_t seed) { Shared().InitState(seed); }
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float value() { return Shared().value(); }

    static Rng& Shared();
};

}  // namespace engine
