#pragma once
// A mixer asset: a tree of groups and the float parameters exposed to code
// (group volumes in dB, pitches). The audio settings set group volumes through
// exposed parameters; sources route to groups found with FindMatchingGroups.
// Loaded by name from audio/<name>.json:
//   {"groups": [{"name": "Master", "volume": 0, "children": [{"name": "Music"}]}],
//    "exposedParameters": [{"name": "Music", "group": "Master/Music",
//                           "property": "volume"}]}
// "property" is "volume" (dB, clamped to [-80, 20]) or "pitch" (a factor).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonContext.h"

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kMinVolumeDb = -80.0f;
    static constexpr float kMaxVolumeDb = 20.0f;

    /// The mixer of audio/<name>.json, loaded once per engine; null (logged)
    /// when missing or malformed.
    static std::shared_ptr<AudioMixer> Load(std::string_view name);
    /// Builds a mixer from its JSON description; null (logged) when malformed.
    static std::shared_ptr<AudioMixer> FromJson(std::string name, const Json& data);

    const std::string& name() const { return name_; }

    /// Groups whose path contains `subPath` as whole consecutive names
    /// ("Music", "Master/Music"), and their subgroups, in tree order. An empty
    /// path matches every group.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath);
    /// The group with exactly this path, or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view path);

    /// Overrides an exposed parameter; false for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    /// The parameter's current value; false (and `value` untouched) when unknown.
    bool GetFloat(std::string_view name, float& value) const;
    /// Drops the override, back to the asset's value; false when unknown.
    bool ClearFloat(std::string_view name);
    std::vector<std::string> ExposedParameterNames() const;

    /// Decibels to a linear gain and back (-80 dB and below is silence).
    static float DbToGain(float db);
    static float GainToDb(float gain);

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group = nullptr;
        bool isPitch = false;
        bool overridden = false;
    };
    static std::shared_ptr<AudioMixer> Parse(const std::string& name, const Json& data);
    bool ReadGroup(const Json& data, AudioMixerGroup* parent);
    void Apply(const Parameter& p, float value);
    const Parameter* FindParameter(std::string_view name) const;
    Parameter* FindParameter(std::string_view name);

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // tree order
    std::vector<Parameter> parameters_;
};

}  // namespace engine
