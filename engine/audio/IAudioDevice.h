#pragma once
// The seam to a sound output. The audio system hands the device, once per
// frame, every voice that should sound; the device mixes them however it can.
// Headless runs use NullAudioDevice; the windowed front end plugs in a real one.

#include <memory>
#include <vector>

namespace engine {

class AudioClip;

/// One sounding voice: a clip at a position, with everything that shapes it
/// already combined (source volume x mixer gain x listener volume).
struct AudioVoiceState {
    std::shared_ptr<const AudioClip> clip;
    double time = 0.0;  // seconds into the clip
    float gain = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;
    bool loop = false;
    int priority = 128;
};

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual const char* Name() const = 0;
    /// Called when the device becomes the engine's output.
    virtual bool Open(int sampleRate, int channels) = 0;
    virtual void Close() = 0;
    /// The voices of this frame after the sources advanced by `deltaTime`.
    virtual void Render(const std::vector<AudioVoiceState>& voices, float deltaTime) = 0;
};

/// Plays nothing; it counts what it was given so tests can look.
class NullAudioDevice final : public IAudioDevice {
public:
    const char* Name() const override { return "null"; }
    bool Open(int, int) override { return true; }
    void Close() override {}
    void Render(const std::vector<AudioVoiceState>& voices, float) override {
        lastVoiceCount = voices.size();
        ++frames;
    }
    size_t lastVoiceCount = 0;
    long frames = 0;
};

}  // namespace engine
