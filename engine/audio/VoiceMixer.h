#pragma once
// Mixes one frame's sounding voices into interleaved float samples: each
// voice contributes the stretch of its clip it played during the frame (from
// `time - deltaTime * pitch` to `time`, wrapping for loops), resampled to the
// output rate with linear interpolation, times its gain. Mono clips go to
// every channel; extra clip channels are dropped. The sum is clamped to -1..1.
// Fractions of an output sample carry over to the next frame, so frames of
// any length add up to the exact sample count. Real audio devices use it; it
// needs no device.

#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace engine {

class VoiceMixer {
public:
    VoiceMixer(int sampleRate, int channels);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    /// Replaces `out` with this frame's samples (frames x channels).
    void Mix(const std::vector<AudioVoiceState>& voices, float deltaTime, std::vector<float>& out);

private:
    int sampleRate_;
    int channels_;
    double carry_ = 0.0;  // output frames owed from earlier calls
};

}  // namespace engine
