/*
 * Builds a mixer from JSON as a tree of groups and lets code change chosen group values through
 * named parameters. The mixer owns all groups in one flat list, while parent and child links are
 * raw pointers into it. Each group holds its file values beside its current ones: SetFloat changes
 * the current value, ClearFloat restores the file's, and the Effective methods combine current
 * values from a group up to its root.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/json/JsonContext.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Empty parts are dropped, so "/SFX//Punch/" gives "SFX" and "Punch". The parts are views into
// `path` and must not outlive its text.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const size_t cut = path.find('/');
        if (cut != 0) parts.push_back(path.substr(0, cut));
        if (cut == std::string_view::npos) break;
        path.remove_prefix(cut + 1);
    }
    return parts;
}

}  // namespace

// ---- AudioMixerGroup ------------------------------------------------------

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::Load(std::string_view mixerAndPath) {
    // The first colon splits the text: "Main:Master/SFX" is group "Master/SFX" of mixer "Main".
    // assetName writes the same form back.
    const size_t colon = mixerAndPath.find(':');
    if (colon == std::string_view::npos) {
        Debug::LogError("Audio mixer group \"" + std::string(mixerAndPath) +
                        "\" must be written <mixer>:<group path>");
        return nullptr;
    }
    auto mixer = AudioMixer::Load(mixerAndPath.substr(0, colon));
    if (!mixer) return nullptr;
    auto group = mixer->FindGroup(mixerAndPath.substr(colon + 1));
    if (!group)
        Debug::LogError("Audio mixer " + mixer->name() + " has no group " +
                        std::string(mixerAndPath.substr(colon + 1)));
    // The local mixer pointer ends here, but the group pointer shares ownership of the mixer and
    // keeps it alive.
    return group;
}

std::string AudioMixerGroup::assetName() const {
    return (mixer_ ? mixer_->name() : std::string()) + ":" + path_;
}

// Adding decibels equals multiplying gains: a group at -10 under a parent at -6 plays at -16. Only
// the total is held to the minimum, and no upper limit is applied to it.
float AudioMixerGroup::EffectiveVolumeDb() const {
    float db = 0.0f;
    for (const AudioMixerGroup* g = this; g; g = g->parent_) db += g->volumeDb_;
    return std::max(db, AudioMixer::kMinVolumeDb);
}

float AudioMixerGroup::EffectiveGain() const {
    return AudioMixer::DbToGain(EffectiveVolumeDb());
}

// Pitches are factors, so they multiply: 0.5 under a parent at 1.5 gives 0.75.
float AudioMixerGroup::EffectivePitch() const {
    float pitch = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->parent_) pitch *= g->pitch_;
    return pitch;
}

// ---- AudioMixer -------------------------------------------------------------

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view name) {
    if (Engine* engine = Engine::Current()) return engine->Service<AudioSystem>().LoadMixer(name);
    return AudioSystem::ReadMixer(name);
}

// Reading a value of the wrong JSON type, such as text for "volume", throws inside Parse; catching
// it here turns bad data into a logged null for the caller.
std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string name, const Json& data) {
    try {
        return Parse(name, data);
    } catch (const Json::exception& e) {
        Debug::LogError("AudioMixer \"" + name + "\": " + e.what());
        return nullptr;
    }
}

// The mixer must be held by a shared_ptr before any group is looked up, because FindGroup calls
// shared_from_this.
std::shared_ptr<AudioMixer> AudioMixer::Parse(const std::string& name, const Json& data) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->name_ = name;
    if (!data.is_object() || !data.contains("groups") || !data["groups"].is_array() ||
        data["groups"].empty()) {
        Debug::LogError("AudioMixer \"" + mixer->name_ + "\": needs a non-empty \"groups\" array");
        return nullptr;
    }
    for (const auto& group : data["groups"])
        if (!mixer->ReadGroup(group, nullptr)) return nullptr;

    // Parameters are read after the whole tree exists, since each refers to a group by its full
    // path. A bad group rejects the entire mixer, whereas a bad parameter is skipped and the rest
    // still load.
    if (data.contains("exposedParameters")) {
        for (const auto& p : data["exposedParameters"]) {
            Parameter param;
            param.name = p.is_object() ? p.value("name", "") : "";
            const std::string groupPath = p.is_object() ? p.value("group", "") : "";
            const std::string property = p.is_object() ? p.value("property", "volume") : "";
            auto group = mixer->FindGroup(groupPath);
            if (param.name.empty() || !group || (property != "volume" && property != "pitch") ||
                mixer->FindParameter(param.name)) {
                Debug::LogError("AudioMixer \"" + mixer->name_ +
                                "\": skipped exposed parameter \"" + param.name +
                                "\" (needs a unique name, a group path and a "
                                "volume or pitch property)");
                continue;
            }
            // A raw pointer is enough, as the mixer owns both the parameter and the group; an
            // owning one would make the mixer keep itself alive.
            param.group = group.get();
            param.isPitch = property == "pitch";
            mixer->parameters_.push_back(std::move(param));
        }
    }
    return mixer;
}

// Adds one group and then its children, recursively, so a parent always stands before its
// descendants in groups_. False stops the whole load.
bool AudioMixer::ReadGroup(const Json& data, AudioMixerGroup* parent) {
    const std::string groupName = data.is_object() ? data.value("name", "") : "";
    // A slash in a name would be ambiguous, because paths join names with '/' and Split cuts them
    // there.
    if (groupName.empty() || groupName.find('/') != std::string::npos) {
        Debug::LogError("AudioMixer \"" + name_ + "\": a group needs a name without '/'");
        return false;
    }
    auto group = std::make_unique<AudioMixerGroup>();
    group->name_ = groupName;
    group->path_ = parent ? parent->path_ + "/" + groupName : groupName;
    group->mixer_ = this;
    group->parent_ = parent;
    group->baseVolumeDb_ = group->volumeDb_ =
        std::clamp(data.value("volume", 0.0f), kMinVolumeDb, kMaxVolumeDb);
    group->basePitch_ = group->pitch_ = data.value("pitch", 1.0f);
    // The address is taken before the unique_ptr is moved into the list. The move leaves the group
    // itself where it is, so this pointer stays good for the child links.
    AudioMixerGroup* raw = group.get();
    if (parent) parent->children_.push_back(raw);
    groups_.push_back(std::move(group));
    if (data.contains("children")) {
        if (!data["children"].is_array()) {
            Debug::LogError("AudioMixer \"" + name_ + "\": \"children\" of " + raw->path_ +
                            " must be an array");
            return false;
        }
        for (const auto& child : data["children"])
            if (!ReadGroup(child, raw)) return false;
    }
    return true;
}

// Matches whole names in an unbroken run: for "Master/SFX/Punch", both "SFX" and "SFX/Punch"
// match, but "SF" and "Master/Punch" do not. An empty path returns every group.
std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(
    std::string_view subPath) {
    const auto wanted = Split(subPath);
    auto self = shared_from_this();
    auto matches = [&](const AudioMixerGroup& g) {
        if (wanted.empty()) return true;
        // A subgroup of a match matches too, so any run of names in the path counts.
        const auto parts = Split(g.path());
        // Written as a sum because the sizes are unsigned: subtracting would wrap round when the
        // group's path has fewer parts than the wanted one.
        for (size_t i = 0; i + wanted.size() <= parts.size(); ++i)
            if (std::equal(wanted.begin(), wanted.end(), parts.begin() + static_cast<long>(i)))
                return true;
        return false;
    };
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    // Each result points at the group but counts as an owner of the mixer, so holding one group
    // keeps its parents valid as well.
    for (auto& g : groups_)
        if (matches(*g)) out.emplace_back(self, g.get());
    return out;
}

// Needs the exact full path from the root, unlike FindMatchingGroups; "SFX" does not find
// "Master/SFX".
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view path) {
    for (auto& g : groups_)
        if (g->path() == path) return {shared_from_this(), g.get()};
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// Volume is clamped to the mixer's range, as when loading; pitch is stored as given.
void AudioMixer::Apply(const Parameter& p, float value) {
    if (p.isPitch)
        p.group->pitch_ = value;
    else
        p.group->volumeDb_ = std::clamp(value, kMinVolumeDb, kMaxVolumeDb);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    Parameter* p = FindParameter(name);
    // NaN and infinity are refused here because clamping would let NaN through, and it would then
    // spread to each group below.
    if (!p || !std::isfinite(value)) return false;
    p->overridden = true;
    Apply(*p, value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Parameter* p = FindParameter(name);
    if (!p) return false;
    // Reads the group's current value, so it returns the clamped volume rather than the number
    // passed to SetFloat. Two parameters on the same group property see each other's changes.
    value = p->isPitch ? p->group->pitch_ : p->group->volumeDb_;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    Parameter* p = FindParameter(name);
    if (!p) return false;
    p->overridden = false;
    // Returns to the value read from the file, which SetFloat leaves untouched.
    Apply(*p, p->isPitch ? p->group->basePitch_ : p->group->baseVolumeDb_);
    return true;
}

std::vector<std::string> AudioMixer::ExposedParameterNames() const {
    std::vector<std::string> out;
    for (const auto& p : parameters_) out.push_back(p.name);
    return out;
}

float AudioMixer::DbToGain(float db) {
    // The minimum counts as silence, so it gives exactly 0 instead of a tiny gain. Above it, 0 dB
    // gives 1 and 20 dB gives 10.
    if (db <= kMinVolumeDb) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

float AudioMixer::GainToDb(float gain) {
    // The logarithm has no finite value at zero or below, so those gains map straight to the
    // minimum, which DbToGain turns back into 0.
    if (gain <= 0.0f) return kMinVolumeDb;
    return std::max(kMinVolumeDb, 20.0f * std::log10(gain));
}

}  // namespace engine
