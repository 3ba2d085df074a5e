#pragma once
// Sets the mixer's group volumes: from the player's options at start (on the
// first tween update after construction), the sound group back to full at each
// battle ready and faded out over one second at each battle end. Bound as a
// single, eager instance behind IAudioSystemManager.

#include <memory>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "engine/tween/Tween.h"
#include "services/battle/IBattleService.h"
#include "services/options/IOptionsController.h"
#include "world/audio/AudioSystemInstaller.h"
#include "world/audio/IAudioSystemManager.h"

namespace Brawnex::Audio {

class AudioSystemManager final : public IAudioSystemManager {
public:
    /// Decibels of silence and of full volume.
    static constexpr float DB_MINIMUM = -80.0f;
    static constexpr float DB_MAXIMUM = 0.0f;
    /// Seconds of the sound group's fade at the end of a battle.
    static constexpr float kBattleEndFadeDuration = 1.0f;

    using Contracts = std::tuple<IAudioSystemManager>;
    using Inject = engine::InjectCtor<std::shared_ptr<AudioSystemInstaller::AudioMixerData>,
                                      Options::IOptionsController&, IBattleService&>;

    AudioSystemManager(std::shared_ptr<AudioSystemInstaller::AudioMixerData> audioMixerData,
                       Options::IOptionsController& optionsController,
                       IBattleService& battleService);
    ~AudioSystemManager() override;
    AudioSystemManager(const AudioSystemManager&) = delete;
    AudioSystemManager& operator=(const AudioSystemManager&) = delete;

    void InitializeVolumes() override;
    void SetVolume(AudioSystemType::Type type, bool on, float volume) override;
    std::shared_ptr<engine::AudioMixerGroup> GetAudioMixerGroup(
        AudioSystemType::Type type) override;
    engine::AudioSource* CreateAudioSource(engine::GameObject* parent,
                                           AudioSystemType::Type type) override;

    /// The decibels a volume maps to: -80 below 0, else min(volume, 1) x 80 - 80.
    static float VolumeToDecibels(float volume);

private:
    void OnBattleReady();
    void OnBattleEnd();
    /// The group's name, or null after the error when it has none.
    const std::string* GroupName(AudioSystemType::Type type) const;
    bool SoundOptionIsActive();

    std::shared_ptr<AudioSystemInstaller::AudioMixerData> audioMixerData;
    Options::IOptionsController& optionsController;
    IBattleService& battleService;
    engine::Tween initializeVolumesCall;
    engine::Tween disableSoundsTween;
    engine::EventHandle battleReadyHandle_;
    engine::EventHandle battleEndHandle_;
};

}  // namespace Brawnex::Audio
