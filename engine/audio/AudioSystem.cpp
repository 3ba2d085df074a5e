/*
 * Loads and caches audio assets and drives the per-frame audio pass. A late-update hook calls
 * Advance, which moves each registered source on, gathers its voices into one shared list and
 * renders that list once. The Load methods put a cache in front of the static Read methods, which
 * go to the data files every time. device_ holds a device from construction on, so the frame pass
 * uses it without a null check.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/json/JsonContext.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DataPath.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
// After the scene's late-frame callbacks, so sounds started this frame
// already count this frame's time.
constexpr int kAudioHookOrder = 1000;
}  // namespace

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), device_(std::make_unique<NullAudioDevice>()) {
    device_->Open(kSampleRate, kChannels);
    hook_ = engine_.AddHook(
        EnginePhase::LateUpdate, [this] { Advance(Time::unscaledDeltaTime()); }, kAudioHookOrder);
}

AudioSystem::~AudioSystem() {
    // The hook's lambda captures this, so it has to go before the members it uses are destroyed.
    engine_.RemoveHook(hook_);
    device_->Close();
}

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<AudioSystem>() : nullptr;
}

std::shared_ptr<AudioClip> AudioSystem::ReadClip(std::string_view name) {
    std::string relative = "audio/" + std::string(name);
    if (!relative.ends_with(".wav")) relative += ".wav";
    std::filesystem::path file;
    if (!DataPath::Resolve(relative, file, "Audio clip")) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Audio clip " + relative + " not found");
        return nullptr;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    std::string clipName(name);
    if (clipName.ends_with(".wav")) clipName.resize(clipName.size() - 4);
    // The clip's name is the bare file name while its asset name keeps the folders: "sfx/hit.wav"
    // gives "hit" and "sfx/hit".
    if (const size_t slash = clipName.rfind('/'); slash != std::string::npos)
        clipName = clipName.substr(slash + 1);
    auto clip = AudioClip::FromWav(clipName, bytes);
    if (clip) {
        std::string asset(name);
        if (asset.ends_with(".wav")) asset.resize(asset.size() - 4);
        clip->SetAssetName(std::move(asset));
    }
    return clip;
}

std::shared_ptr<AudioMixer> AudioSystem::ReadMixer(std::string_view name) {
    const std::string relative = "audio/" + std::string(name) + ".json";
    Json data;
    if (!DataPath::ReadJson(relative, "Audio mixer", data)) return nullptr;
    return AudioMixer::FromJson(std::string(name), data);
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    auto clip = ReadClip(name);
    // Only successes are cached, so a failed name is read again on the next request. The key is
    // the name exactly as passed.
    if (clip) clips_.emplace(std::string(name), clip);
    return clip;
}

std::shared_ptr<AudioMixer> AudioSystem::LoadMixer(std::string_view name) {
    if (auto it = mixers_.find(name); it != mixers_.end()) return it->second;
    auto mixer = ReadMixer(name);
    if (mixer) mixers_.emplace(std::string(name), mixer);
    return mixer;
}

void AudioSystem::SetDevice(std::unique_ptr<IAudioDevice> device) {
    // The old device is closed before the new one opens, so the two are not open at once through
    // this class.
    device_->Close();
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    device_->Open(kSampleRate, kChannels);
}

void AudioSystem::Register(AudioSource* source) {
    // A duplicate entry would advance the source twice per frame.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void AudioSystem::Advance(float deltaTime) {
    voices_.clear();
    // A copy: a source may be disabled by code reacting to another.
    const auto list = sources_;
    for (AudioSource* source : list) {
        // Only the pointer value is compared, because a source unregistered during this loop may
        // already be destroyed. One registered during the loop is missing from the copy and first
        // advances on the next pass.
        if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) continue;
        source->Advance(deltaTime, pause);
        source->CollectVoices(volume, voices_);
    }
    // Runs even with no voices, so the device still learns how much time has passed.
    device_->Render(voices_, deltaTime);
}

}  // namespace engine
