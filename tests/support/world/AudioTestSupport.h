/*
 * The fixture points the data root at the test data, loads the mixer's master group, names the
 * groups for music, sound and interface, and puts a camera in the scene. Tests then read the
 * result through Mixer and Db. Option records are shared pointers, so a change made to a record by
 * one holder is seen by the others.
 */
#pragma once
// Shared by the sound system's tests: a fresh engine on the game's data (its
// mixer), the player's sound options, a battle service whose events the test
// raises, and a camera to carry the music and interface sources.

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "services/battle/BattleContext.h"
#include "services/options/IOptionsController.h"
#include "services/options/MusicOption.h"
#include "services/options/SoundOption.h"
#include "services/options/UiSoundOption.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "world/audio/AudioSystemInstaller.h"

namespace Brawnex::Audio::test {

/// One record per option type, as the options controller keeps them.
class FakeOptionsController final : public Options::IOptionsController {
public:
    FakeOptionsController() {
        // The three sound options exist from the start with their default values, so a look-up of
        // them before any SetOption is not null.
        records[typeid(Options::MusicOption)] = std::make_shared<Options::MusicOption>();
        records[typeid(Options::SoundOption)] = std::make_shared<Options::SoundOption>();
        records[typeid(Options::UiSoundOption)] = std::make_shared<Options::UiSoundOption>();
    }
    using IOptionsController::GetOption;
    std::shared_ptr<Options::IOption> GetOption(std::type_index type) override {
        // Keyed by the exact type; one without a record gives null and no entry is added.
        auto it = records.find(type);
        return it == records.end() ? nullptr : it->second;
    }
    void SetOption(std::type_index type, std::shared_ptr<Options::IOption> record) override {
        // Replaces the pointer, not the contents: whoever holds the earlier record keeps the old
        // object.
        records[type] = std::move(record);
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<Options::IOption>> records;
};

class AudioFixture : public engine::test::EngineFixture {
protected:
    AudioFixture() : savedRoot_(engine::DataPath::Root()) {
        // The old root is already saved by the initialiser list. The switch comes before the mixer
        // group is loaded, as the mixer belongs to the game's data.
        engine::DataPath::SetRoot(engine::test::DataDir());
        mixerData = std::make_shared<AudioSystemInstaller::AudioMixerData>();
        mixerData->audioMixerGroup = engine::AudioMixerGroup::Load("MainMixer:Master");
        mixerData->audioGroupNames.Set(AudioSystemType::Type::Music, "Music");
        mixerData->audioGroupNames.Set(AudioSystemType::Type::Sound, "Sound");
        mixerData->audioGroupNames.Set(AudioSystemType::Type::UI, "UI");
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    }
    // The root is static and outlives the fixture, so it must be put back for later tests.
    ~AudioFixture() override { engine::DataPath::SetRoot(savedRoot_); }

    engine::AudioMixer& Mixer() { return *mixerData->audioMixerGroup->audioMixer(); }
    /// The exposed volume parameter `name`, in dB.
    float Db(const std::string& name) {
        float value = 1.0f;
        // EXPECT does not stop the test: an unknown parameter is reported by name and the method
        // still returns.
        EXPECT_TRUE(Mixer().GetFloat(name, value)) << name;
        return value;
    }
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 1.0f) {
        // Mono at 8000 samples a second, so 0.5 seconds gives 4000 samples; a fraction of a sample
        // is cut off.
        return engine::AudioClip::Create(name, static_cast<int>(seconds * 8000), 1, 8000);
    }

    std::shared_ptr<AudioSystemInstaller::AudioMixerData> mixerData;
    FakeOptionsController options;
    Characters::test::NullBattleService battle;
    BattleContext context;
    engine::Camera* camera = nullptr;

private:
    std::filesystem::path savedRoot_;
};

}  // namespace Brawnex::Audio::test
