/*
 * Sets the mixer's group volumes and creates sources routed to its groups. Volume changes here go
 * through SetVolume, which finds the group's name and converts the level to decibels. A delayed
 * call applies the saved options after construction, and battle events drive the Sound group: it
 * fades out when a battle ends and is restored when the next one is ready. disableSoundsTween
 * holds the one fade that may be running.
 */
#include "world/audio/AudioSystemManager.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "services/options/MusicOption.h"
#include "services/options/SoundOption.h"
#include "services/options/UiSoundOption.h"

namespace Brawnex::Audio {

namespace {
using Module::General::SafeStringFormat;
using Type = AudioSystemType::Type;
}  // namespace

AudioSystemManager::AudioSystemManager(
    std::shared_ptr<AudioSystemInstaller::AudioMixerData> audioMixerData,
    Options::IOptionsController& optionsController, IBattleService& battleService)
    : audioMixerData(std::move(audioMixerData)),
      optionsController(optionsController),
      battleService(battleService) {
    battleReadyHandle_ =
        battleService.OnBattleReady().Subscribe([this](IBattleContext&) { OnBattleReady(); });
    battleEndHandle_ = battleService.OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult, BattleEndReason) { OnBattleEnd(); });
    // After construction, so the option records are loaded by then.
    initializeVolumesCall = engine::Tween::DelayedCall(
        0.0f, [this] { InitializeVolumes(); }, true);
}

// The subscriptions and both tweens call back into this object, so all of them end here.
AudioSystemManager::~AudioSystemManager() {
    battleService.OnBattleReady().Unsubscribe(battleReadyHandle_);
    battleService.OnBattleEnd().Unsubscribe(battleEndHandle_);
    initializeVolumesCall.Kill();
    disableSoundsTween.Kill();
}

void AudioSystemManager::InitializeVolumes() {
    auto set = [this](Type type, const std::shared_ptr<Options::VolumeOption>& option) {
        // Without its option record a group keeps the volume the mixer already has.
        if (option) SetVolume(type, option->IsActive, option->Volume());
    };
    set(Type::Music, optionsController.GetOption<Options::MusicOption>());
    set(Type::Sound, optionsController.GetOption<Options::SoundOption>());
    set(Type::UI, optionsController.GetOption<Options::UiSoundOption>());
}

float AudioSystemManager::VolumeToDecibels(float volume) {
    if (volume < 0.0f) return DB_MINIMUM;
    // Linear between the two limits: 0 gives DB_MINIMUM, 0.5 the midpoint, and 1 or more
    // DB_MAXIMUM.
    return std::min(volume, 1.0f) * (DB_MAXIMUM - DB_MINIMUM) + DB_MINIMUM;
}

// The returned pointer refers to the string inside audioMixerData, so it must not be kept past a
// change of that map. An empty name counts as missing; both cases are logged and give null.
const std::string* AudioSystemManager::GroupName(Type type) const {
    const std::string* name = nullptr;
    if (audioMixerData) {
        const auto& names = audioMixerData->AudioGroupNames();
        if (names.ContainsKey(type)) name = &names.Get(type);
    }
    if (!name || name->empty()) {
        engine::Debug::LogError(
            SafeStringFormat("Not found audio mixer group name for sound type {0}. Abort!", type));
        return nullptr;
    }
    return name;
}

void AudioSystemManager::SetVolume(Type type, bool on, float volume) {
    engine::AudioMixer* mixer = audioMixerData && audioMixerData->AudioMixerGroup()
                                    ? audioMixerData->AudioMixerGroup()->audioMixer()
                                    : nullptr;
    if (!mixer) {
        engine::Debug::LogError("Not found audio mixer group. Abort!");
        return;
    }
    const std::string* name = GroupName(type);
    if (!name) return;
    // Off overrides the level and sends DB_MINIMUM.
    if (!on) volume = 0.0f;
    if (!mixer->SetFloat(*name, VolumeToDecibels(volume)))
        engine::Debug::LogError("Not found " + *name + " audio type!");
}

std::shared_ptr<engine::AudioMixerGroup> AudioSystemManager::GetAudioMixerGroup(Type type) {
    const std::string* name = GroupName(type);
    if (!name) return nullptr;
    // audioMixerData needs no check here: GroupName returns a name only when it is set.
    engine::AudioMixer* mixer = audioMixerData->AudioMixerGroup()
                                    ? audioMixerData->AudioMixerGroup()->audioMixer()
                                    : nullptr;
    if (!mixer) {
        engine::Debug::LogError("Not found audio mixer group. Abort!");
        return nullptr;
    }
    auto groups = mixer->FindMatchingGroups(*name);
    return groups.empty() ? nullptr : groups.front();
}

engine::AudioSource* AudioSystemManager::CreateAudioSource(engine::GameObject* parent, Type type) {
    if (!parent) return nullptr;
    auto* source = parent->AddComponent<engine::AudioSource>();
    if (!source) return nullptr;
    source->SetPlayOnAwake(false);
    // When no group is found the source gets a null output group and is still returned.
    source->SetOutputAudioMixerGroup(GetAudioMixerGroup(type));
    return source;
}

bool AudioSystemManager::SoundOptionIsActive() {
    auto option = optionsController.GetOption<Options::SoundOption>();
    // A missing record counts as on.
    return option ? option->IsActive : true;
}

void AudioSystemManager::OnBattleReady() {
    // A fade left from the previous battle would go on lowering the volume set here.
    disableSoundsTween.Kill();
    SetVolume(Type::Sound, SoundOptionIsActive(), 1.0f);
}

void AudioSystemManager::OnBattleEnd() {
    disableSoundsTween.Kill();
    // Shared by the tween's getter, setter and update, which outlive this call.
    auto volume = std::make_shared<float>(1.0f);
    // The option is read again at each update, so switching sound off during the fade takes effect
    // at the next update, and switching it on resumes at the level the fade has reached.
    disableSoundsTween =
        engine::Tween::To([volume] { return *volume; }, [volume](float v) { *volume = v; }, 0.0f,
                          kBattleEndFadeDuration)
            .OnUpdate([this, volume] { SetVolume(Type::Sound, SoundOptionIsActive(), *volume); });
}

}  // namespace Brawnex::Audio
