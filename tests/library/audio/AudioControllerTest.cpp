// The small player around one audio source: plays, one-shots, and a looped
// clip on an extra source of the same object and mixer group.

#include "library/audio/AudioController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace Brawnex::Audio::test {
namespace {

/// A fresh engine on the game's data (its mixer) and one object whose source
/// the controller wraps.
class AudioControllerTest : public engine::test::EngineFixture {
protected:
    AudioControllerTest() : savedRoot_(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(engine::test::DataDir());
        object_ = engine::GameObject::Create("Speaker");
        source = object_->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetOutputAudioMixerGroup(engine::AudioMixerGroup::Load("MainMixer:Master/Sound"));
    }
    ~AudioControllerTest() override { engine::DataPath::SetRoot(savedRoot_); }

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 1.0f) {
        return engine::AudioClip::Create(name, static_cast<int>(seconds * 8000), 1, 8000);
    }
    size_t SourceCount() const { return object_->GetComponents<engine::AudioSource>().size(); }

    engine::AudioSource* source = nullptr;

private:
    std::filesystem::path savedRoot_;
    engine::GameObject* object_ = nullptr;
};

TEST_F(AudioControllerTest, PlaysOnItsSourceAndOneShotsOverIt) {
    AudioController controller(source);
    auto music = Clip("music");
    controller.PlaySound(music, true);
    EXPECT_EQ(source->clip(), music);
    EXPECT_TRUE(source->loop());
    EXPECT_TRUE(source->isPlaying());
    controller.PlayOneShotSound(Clip("click", 0.1f));
    EXPECT_EQ(source->clip(), music);  // a one-shot leaves the clip alone
    controller.StopSound();
    EXPECT_FALSE(source->isPlaying());

    AudioController none;  // no source: every call is ignored
    none.PlaySound(music, false);
    none.PlayLoopedSound(music);
    none.StopSound();
    controller.PlaySound(nullptr, false);
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(AudioControllerTest, ALoopedClipGetsOneExtraSourceUntilItIsStopped) {
    AudioController controller(source);
    auto fan = Clip("fan");
    controller.PlayLoopedSound(fan);
    controller.PlayLoopedSound(fan);
    EXPECT_EQ(
        log().Texts(engine::LogLevel::Error),
        std::vector<std::string>{"Attempt to start play looped sound fan when it already played"});
    ASSERT_EQ(SourceCount(), 2u);
    engine::AudioSource* looped = source->gameObject()->GetComponents<engine::AudioSource>()[1];
    EXPECT_EQ(looped->clip(), fan);
    EXPECT_TRUE(looped->loop());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_EQ(looped->outputAudioMixerGroup(), source->outputAudioMixerGroup());
    EXPECT_TRUE(controller.IsLooping(fan));

    controller.StopLoopedSound(fan);
    EXPECT_FALSE(controller.IsLooping(fan));
    RunFrames(1);  // the extra source is destroyed at the end of the frame
    EXPECT_EQ(SourceCount(), 1u);
    controller.PlayLoopedSound(fan);  // and may loop again
    EXPECT_EQ(SourceCount(), 2u);
}

}  // namespace
}  // namespace Brawnex::Audio::test
