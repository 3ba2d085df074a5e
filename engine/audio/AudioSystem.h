#pragma once
// The engine's audio module: caches clips and mixers loaded from data, owns
// the output device (NullAudioDevice headless), holds the listener's global
// volume and pause, and once per frame advances every playing source by the
// unscaled frame time, then hands the sounding voices to the device.
// One per engine: engine.Service<AudioSystem>().

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/IAudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioSource;

class AudioSystem {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    explicit AudioSystem(Engine& engine);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The live engine's audio system, or null without an engine.
    static AudioSystem* Current();

    std::shared_ptr<AudioClip> LoadClip(std::string_view name);
    std::shared_ptr<AudioMixer> LoadMixer(std::string_view name);
    /// Uncached reads of audio/<name>.wav and audio/<name>.json.
    static std::shared_ptr<AudioClip> ReadClip(std::string_view name);
    static std::shared_ptr<AudioMixer> ReadMixer(std::string_view name);

    /// Replaces the output (null: back to the null device).
    void SetDevice(std::unique_ptr<IAudioDevice> device);
    IAudioDevice& device() { return *device_; }

    /// The listener's master volume (0..1) and global pause.
    float volume = 1.0f;
    bool pause = false;

    /// Sources register while enabled; the system advances them each frame.
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    const std::vector<AudioSource*>& sources() const { return sources_; }

    /// Advances every source by `deltaTime` seconds and renders (the frame hook
    /// calls it with the unscaled frame time).
    void Advance(float deltaTime);

private:
    Engine& engine_;
    PhaseHookHandle hook_;
    std::unique_ptr<IAudioDevice> device_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>> mixers_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioVoiceState> voices_;
};

}  // namespace engine
