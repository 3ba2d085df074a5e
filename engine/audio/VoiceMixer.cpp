/*
 * Resamples each voice to the output rate and adds it into one interleaved buffer, which is
 * clamped at the end. A voice's time is its position after the frame, so Mix works backwards to
 * find where the stretch starts. Only the fractional frame count is kept between calls.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

// A rate of at least 1 keeps the division in Mix defined.
VoiceMixer::VoiceMixer(int sampleRate, int channels)
    : sampleRate_(std::max(1, sampleRate)), channels_(std::max(1, channels)) {}

void VoiceMixer::Mix(const std::vector<AudioVoiceState>& voices, float deltaTime,
                     std::vector<float>& out) {
    out.clear();
    if (!(deltaTime > 0.0f)) return;
    // At 44100 Hz, calls of 0.0125 s are worth 551.25 frames each: three give 551 and the fourth
    // 552.
    carry_ += static_cast<double>(deltaTime) * sampleRate_;
    const auto frames = static_cast<size_t>(std::floor(carry_));
    carry_ -= static_cast<double>(frames);
    out.assign(frames * static_cast<size_t>(channels_), 0.0f);
    if (frames == 0) return;

    for (const AudioVoiceState& v : voices) {
        const AudioClip* clip = v.clip.get();
        if (!clip || clip->samples() <= 0 || clip->frequency() <= 0 || v.gain <= 0.0f) continue;
        const auto& data = clip->data();
        const int clipChannels = clip->channels();
        const double length = clip->samples();
        const double pitch = std::max(0.0f, v.pitch);
        // Clip frames per output frame, and where this frame's stretch starts.
        const double step = pitch * clip->frequency() / sampleRate_;
        // For a 24000 Hz clip at 48000 Hz output and pitch 1, step is 0.5; at time 1.0 with 480
        // frames, pos starts at 24000 - 240 = 23760.
        double pos = v.time * clip->frequency() - step * static_cast<double>(frames);
        if (v.loop) {
            pos = std::fmod(pos, length);
            // fmod keeps the sign, so a start before the loop point is moved up: -30 in a clip of
            // 100 becomes 70.
            if (pos < 0.0) pos += length;
        } else if (pos < 0.0) {
            pos = 0.0;  // started during this frame
        }
        for (size_t f = 0; f < frames; ++f, pos += step) {
            double p = pos;
            if (v.loop) {
                if (p >= length) p = std::fmod(p, length);
            } else if (p >= length) {
                break;
            }
            const auto i0 = static_cast<size_t>(p);
            // The last clip frame blends into the first when looping, and otherwise into itself,
            // so no read passes the end.
            const size_t i1 = i0 + 1 < static_cast<size_t>(length) ? i0 + 1 : (v.loop ? 0 : i0);
            const auto frac = static_cast<float>(p - static_cast<double>(i0));
            for (int c = 0; c < channels_; ++c) {
                const int src = clipChannels == 1 ? 0 : std::min(c, clipChannels - 1);
                const float a = data[i0 * clipChannels + src];
                const float b = data[i1 * clipChannels + src];
                out[f * channels_ + c] += (a + (b - a) * frac) * v.gain;
            }
        }
    }
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace engine
