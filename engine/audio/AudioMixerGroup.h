#pragma once
// One group of an AudioMixer ("Master", "Master/Music"): a volume in decibels
// and a pitch, applied on top of its parent's. Audio sources route into a
// group through outputAudioMixerGroup; a group handle keeps its mixer alive.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    /// Saved in scene, prefab and settings files as its name (JsonCodec.h).
    static constexpr bool kSavedByName = true;

    /// "MainMixer:Master/Music": the group of that path in mixer audio/MainMixer.json;
    /// null (logged) when there is none.
    static std::shared_ptr<AudioMixerGroup> Load(std::string_view mixerAndPath);
    /// "<mixer name>:<path>", the form Load reads.
    std::string assetName() const;

    const std::string& name() const { return name_; }
    /// "Master/Music": the names from the root down.
    const std::string& path() const { return path_; }
    AudioMixer* audioMixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }
    const std::vector<AudioMixerGroup*>& children() const { return children_; }

    /// The group's own volume (dB) and pitch with exposed overrides applied.
    float volumeDb() const { return volumeDb_; }
    float pitch() const { return pitch_; }
    /// Volume through the chain to the root, in dB and as a linear gain.
    float EffectiveVolumeDb() const;
    float EffectiveGain() const;
    float EffectivePitch() const;

private:
    friend class AudioMixer;
    std::string name_;
    std::string path_;
    AudioMixer* mixer_ = nullptr;
    AudioMixerGroup* parent_ = nullptr;
    std::vector<AudioMixerGroup*> children_;
    float baseVolumeDb_ = 0.0f;
    float basePitch_ = 1.0f;
    float volumeDb_ = 0.0f;
    float pitch_ = 1.0f;
};

inline std::string AssetNameOf(const AudioMixerGroup& group) {
    return group.assetName();
}

}  // namespace engine
