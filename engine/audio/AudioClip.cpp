/*
 * Builds clips from code, WAV bytes or a name, and copies samples in and out of them. Samples lie
 * interleaved in one array, so a frame offset is multiplied by the channel count to get an index.
 * Reads and writes run circularly over that array.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      data_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
        Debug::LogError("AudioClip.Create: \"" + name +
                        "\" needs a positive length, channel count and frequency");
        return nullptr;
    }
    // The vector starts zeroed, so a new clip is silent until SetData fills it. Both factors are
    // widened before multiplying, which avoids int overflow.
    std::vector<float> samples(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels));
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const uint8_t> bytes) {
    WavData wav;
    std::string error;
    if (!WavDecoder::Decode(bytes, wav, error)) {
        Debug::LogError("AudioClip \"" + name + "\": " + error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), wav.channels, wav.frequency,
                                       std::move(wav.samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    // With a live engine the audio system handles the request; without one the clip is read
    // directly, with no engine service involved.
    if (Engine* engine = Engine::Current()) return engine->Service<AudioSystem>().LoadClip(name);
    return AudioSystem::ReadClip(name);
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (data_.empty() || offsetSamples < 0) return false;
    // With 2 channels and 4 frames there are 8 samples: offset 5 starts at 10 % 8 = 2, the left
    // sample of frame 1. The empty check above also guards this modulo against division by zero.
    size_t at =
        (static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_)) % data_.size();
    for (float& out : data) {
        out = data_[at];
        at = (at + 1) % data_.size();
    }
    return true;
}

// The samples are changed in place, so everyone sharing this clip sees the edit. Data longer than
// the clip wraps and overwrites what this same call wrote first.
bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (data_.empty() || offsetSamples < 0) {
        Debug::LogError("AudioClip.SetData: \"" + name_ + "\" has no samples or a bad offset");
        return false;
    }
    size_t at =
        (static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_)) % data_.size();
    for (float in : data) {
        data_[at] = in;
        at = (at + 1) % data_.size();
    }
    return true;
}

}  // namespace engine
