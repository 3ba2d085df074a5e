/*
 * Checks how an AudioController shares work between the source it is given and the extra sources
 * it adds for looped clips. Plain and one-shot sounds go through the given source, while each
 * looped clip gets its own source on the same game object. The tests count that object's sources
 * to see loops come and go, and read the log to tell refused calls from ignored ones.
 */
#include "world/contracts/audio/AudioController.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "tests/world/audio/AudioTestSupport.h"

namespace Brawnex::Audio::test {
namespace {

class AudioControllerTest : public AudioFixture {
protected:
    void SetUp() override {
        source = camera->gameObject()->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetOutputAudioMixerGroup(engine::AudioMixerGroup::Load("MainMixer:Master/Sound"));
    }
    // Counts the fixture's own source too, so 1 means that no loop source is left.
    size_t SourceCount() const {
        return camera->gameObject()->GetComponents<engine::AudioSource>().size();
    }
    engine::AudioSource* source = nullptr;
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
    // A null clip is ignored just as quietly; the empty log below covers this call and those on
    // the controller without a source.
    controller.PlaySound(nullptr, false);
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(AudioControllerTest, ALoopedClipGetsOneExtraSourceUntilItIsStopped) {
    AudioController controller(source);
    auto fan = Clip("fan");
    controller.PlayLoopedSound(fan);
    // The repeat logs an error and adds nothing, so the count stays at 2: the given source and one
    // for the fan.
    controller.PlayLoopedSound(fan);
    EXPECT_EQ(
        log().Texts(engine::LogLevel::Error),
        std::vector<std::string>{"Attempt to start play looped sound fan when it already played"});
    ASSERT_EQ(SourceCount(), 2u);
    // Index 1 is the loop's source because the fixture added its own first.
    engine::AudioSource* looped = camera->gameObject()->GetComponents<engine::AudioSource>()[1];
    EXPECT_EQ(looped->clip(), fan);
    EXPECT_TRUE(looped->loop());
    EXPECT_TRUE(looped->isPlaying());
    // The loop's source takes over the mixer group of the given one, so a group volume change
    // reaches both.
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
