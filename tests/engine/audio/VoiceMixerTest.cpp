// Mixing a frame's voices: the stretch each played in the frame, resampled,
// looped, mixed and clamped, with frame lengths that add up exactly.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceMixer.h"

namespace engine {
namespace {

// A mono clip whose sample i is i / 1000 (a ramp), at `rate`.
std::shared_ptr<AudioClip> Ramp(int frames, int rate) {
    std::vector<float> data(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) data[static_cast<size_t>(i)] = static_cast<float>(i) / 1000.0f;
    return std::make_shared<AudioClip>("ramp", 1, rate, std::move(data));
}

TEST(VoiceMixerTest, PlaysTheStretchOfThisFrameOnEveryChannel) {
    VoiceMixer mixer(1000, 2);
    AudioVoiceState v;
    v.clip = Ramp(1000, 1000);
    v.time = 0.3;  // the frame played 0.2 .. 0.3 s
    v.gain = 0.5f;
    std::vector<float> out;
    mixer.Mix({v}, 0.1f, out);
    ASSERT_EQ(out.size(), 200u);  // 100 frames x 2 channels
    EXPECT_NEAR(out[0], 0.2f * 0.5f, 1e-5f);
    EXPECT_NEAR(out[1], out[0], 1e-7f);
    EXPECT_NEAR(out[198], 0.299f * 0.5f, 1e-5f);
}

TEST(VoiceMixerTest, ResamplesPitchesLoopsAndClamps) {
    VoiceMixer mixer(1000, 1);
    std::vector<float> out;

    AudioVoiceState fast;  // a 500 Hz clip at pitch 2 covers 1000 clip frames a second
    fast.clip = Ramp(500, 500);
    fast.pitch = 2.0f;
    fast.time = 0.5;  // 250 clip frames; this frame of 0.1 s played 150 .. 250
    mixer.Mix({fast}, 0.1f, out);
    ASSERT_EQ(out.size(), 100u);
    EXPECT_NEAR(out[0], 0.150f, 1e-5f);
    EXPECT_NEAR(out[50], 0.200f, 1e-5f);

    AudioVoiceState loop;  // wrapped round the clip's end during the frame
    loop.clip = Ramp(100, 1000);
    loop.loop = true;
    loop.time = 0.05;
    mixer.Mix({loop}, 0.1f, out);
    EXPECT_NEAR(out[0], 0.050f, 1e-5f);   // frame 50 of the previous pass
    EXPECT_NEAR(out[50], 0.000f, 1e-5f);  // the wrap
    EXPECT_NEAR(out[99], 0.049f, 1e-5f);

    AudioVoiceState loud = fast;
    loud.gain = 20.0f;
    mixer.Mix({loud, loud}, 0.1f, out);
    EXPECT_FLOAT_EQ(out[99], 1.0f);
}

TEST(VoiceMixerTest, FramesOfAnyLengthAddUpToTheExactSampleCount) {
    VoiceMixer mixer(48000, 2);
    std::vector<float> out;
    size_t total = 0;
    for (int i = 0; i < 60; ++i) {
        mixer.Mix({}, 1.0f / 60.0f + (i % 2 ? 0.001f : -0.001f), out);
        total += out.size() / 2;
    }
    EXPECT_NEAR(static_cast<double>(total), 48000.0, 1.0);
    mixer.Mix({}, 0.0f, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace engine
