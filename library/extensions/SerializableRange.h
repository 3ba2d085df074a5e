#pragma once
// Stored value ranges for settings.

#include "engine/core/Random.h"

namespace Module::General {

struct SerializableRange {
    float Min = 0;
    float Max = 0;

    SerializableRange() = default;
    SerializableRange(float min, float max) : Min(min), Max(max) {}

    /// Uniform in [Min, Max], both included.
    float RandomValue() const { return engine::Random::Range(Min, Max); }
    bool IsContains(float v) const { return Min <= v && v <= Max; }

    template <class V>
    void Fields(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
};

struct SerializableRangeInt {
    int Min = 0;
    int Max = 0;

    SerializableRangeInt() = default;
    SerializableRangeInt(int min, int max) : Min(min), Max(max) {}

    /// Uniform from Min included to Max excluded.
    int RandomValue() const { return engine::Random::Range(Min, Max); }
    /// Uniform from Min to Max, both included.
    int RandomValueInclusive() const { return engine::Random::Range(Min, Max + 1); }
    bool IsContains(int v) const { return Min <= v && v <= Max; }

    template <class V>
    void Fields(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
};

}  // namespace Module::General
