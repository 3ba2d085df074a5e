#pragma once
// Shared fixture of the tween tests: a fresh engine (and so a fresh runner)
// per test, 0.02 s frames, and helpers for the common float tween.

#include <gtest/gtest.h>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {

class TweenTest : public EngineFixture {
protected:
    /// A linear tween of `value` to `end`.
    static Tween Linear(float& value, float end, float duration) {
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end,
                         duration)
            .SetEase(Ease::Linear);
    }

    /// Runs frames until `done` or `limit` frames; returns the frames run, or -1
    /// when `done` never held.
    template <class Pred>
    int FramesUntil(Pred done, int limit = 500) {
        for (int i = 1; i <= limit; ++i) {
            RunFrames(1);
            if (done()) return i;
        }
        return -1;
    }
};

}  // namespace engine::test
