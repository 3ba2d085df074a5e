#pragma once
// The audio layer's output on the sound card through SDL: each frame the
// voices are mixed (VoiceMixer) and queued to the device, which plays them
// while the next frame runs. A little silence is kept queued ahead so that
// uneven frame times do not starve it, and anything beyond a short backlog is
// dropped, so sound stays in step with the game. Without an audio device it
// stays closed and plays nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/IAudioDevice.h"
#include "engine/audio/VoiceMixer.h"

namespace engine {

class SdlAudioDevice final : public IAudioDevice {
public:
    /// Queued audio kept ahead of playback, and the most kept, seconds.
    static constexpr float kLead = 0.05f;
    static constexpr float kMaxBacklog = 0.2f;

    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;

    const char* Name() const override { return "sdl"; }
    bool Open(int sampleRate, int channels) override;
    void Close() override;
    void Render(const std::vector<AudioVoiceState>& voices, float deltaTime) override;

    bool isOpen() const { return device_ != 0; }

private:
    uint32_t device_ = 0;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::unique_ptr<VoiceMixer> mixer_;
    std::vector<float> buffer_;
    bool subsystem_ = false;
};

}  // namespace engine
