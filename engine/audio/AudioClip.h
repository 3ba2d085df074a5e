#pragma once
// A sound asset: decoded interleaved float samples with their rate and channel
// count. Loaded by name from the data folder's "audio" directory
// ("sfx/punch" -> audio/sfx/punch.wav), shared between every source that plays
// it, or made in code with Create.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// Saved in scene, prefab and settings files as its name (JsonCodec.h).
    static constexpr bool kSavedByName = true;

    /// An empty clip of `lengthSamples` frames; null (logged) for bad sizes.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);
    /// Decodes WAV bytes; null (logged with the clip's name) when they are not
    /// a supported WAV file.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const uint8_t> bytes);
    /// The clip of the data folder's audio/<name>.wav, loaded once per engine
    /// and shared; null (logged) when missing or unreadable.
    static std::shared_ptr<AudioClip> Load(std::string_view name);

    const std::string& name() const { return name_; }
    /// The name it was loaded under ("sfx/punch"); the name for made clips.
    const std::string& assetName() const { return assetName_.empty() ? name_ : assetName_; }
    void SetAssetName(std::string name) { assetName_ = std::move(name); }
    /// Seconds.
    float length() const {
        return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_)
                              : 0.0f;
    }
    /// Frames (samples per channel).
    int samples() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }

    /// Copies interleaved samples starting at frame `offsetSamples` into
    /// `data`, wrapping round the clip's end. False for an empty clip.
    bool GetData(std::span<float> data, int offsetSamples) const;
    /// Overwrites samples from frame `offsetSamples`, wrapping round the end.
    bool SetData(std::span<const float> data, int offsetSamples);
    const std::vector<float>& data() const { return data_; }

    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

private:
    std::string name_;
    std::string assetName_;
    int channels_ = 0;
    int frequency_ = 0;
    std::vector<float> data_;
};

inline const std::string& AssetNameOf(const AudioClip& clip) {
    return clip.assetName();
}

}  // namespace engine
