/*
 * Checks that a TrapSoundController plays its library's clips on the one source it is given,
 * looping the fan and playing the jump once, and that a missing clip or source makes its calls do
 * nothing without logging.
 */
#include "world/audio/TrapSoundController.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/world/AudioTestSupport.h"

namespace Brawnex::Audio::test {
namespace {

class TrapSoundControllerTest : public AudioFixture {};

TEST_F(TrapSoundControllerTest, MechanismSoundsLoopAndTrapSoundsPlayOnce) {
    auto library = engine::Assets::CreateInstance<EnvironmentsSoundsLibrary>();
    library->fanWorkSound = Clip("fan");
    library->tossJumpSound = Clip("jump");
    auto* source = camera->gameObject()->AddComponent<engine::AudioSource>();
    TrapSoundController trap(library, source);
    EXPECT_TRUE(trap.IsAudioExist());

    trap.PlayFanWorkSound();
    EXPECT_EQ(source->clip()->name(), "fan");
    EXPECT_TRUE(source->loop());
    // Both sounds use the same source, so the jump has to replace the fan's clip and also clear
    // the loop flag the fan left set.
    trap.PlayTossJumpSound();
    EXPECT_EQ(source->clip()->name(), "jump");
    EXPECT_FALSE(source->loop());
    trap.PlayHockeyGoalSound();  // not in this library: the jump goes on
    EXPECT_EQ(source->clip()->name(), "jump");
    trap.StopSound();
    EXPECT_FALSE(source->isPlaying());

    // Callers need no null check of their own: without a source, play and stop are ignored, and
    // IsAudioExist tells the cases apart.
    TrapSoundController silent(library, nullptr);  // a trap without a sound point
    EXPECT_FALSE(silent.IsAudioExist());
    silent.PlayFanWorkSound();
    silent.StopSound();
    EXPECT_TRUE(log().Lines().empty());
}

}  // namespace
}  // namespace Brawnex::Audio::test
