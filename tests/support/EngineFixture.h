#pragma once
// Test fixture: a fresh engine with a fixed clock, seeded randomness and a
// captured log for every test.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"

namespace engine::test {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    EngineFixture() {
        Random::InitState(12345);
        engine_ = std::make_unique<Engine>();
    }
    ~EngineFixture() override { engine_.reset(); }

    Engine& engine() { return *engine_; }
    CaptureSink& log() { return capture_.sink(); }

    /// Runs `count` frames of `dt` seconds.
    void RunFrames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) engine_->RunFrame(dt);
    }
    /// Runs whole frames for `seconds` of game time.
    void Seconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

private:
    ScopedLogCapture capture_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::test
