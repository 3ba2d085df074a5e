/*
 * Checks how UiSoundManager plays interface sounds by kind: one-shots on a shared source in the UI
 * group, loops on sources of their own. The fixture puts the ambient manager and the sound manager
 * on the same camera object, so the tests tell sources apart by index: music at 0, interface at 1,
 * loops after that. Kinds are looked up in the sound library, and failed look-ups show in the log.
 * StopAllSounds reaches past the interface to the ambient music.
 */
#include "world/audio/UiSoundManager.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/world/AudioTestSupport.h"
#include "tests/support/world/NoWindowsCanvasService.h"
#include "world/audio/AmbientManager.h"
#include "world/audio/AudioSystemManager.h"

namespace Brawnex::Audio::test {
namespace {

class UiSoundManagerTest : public AudioFixture {
protected:
    UiSoundManagerTest() {
        auto sounds = engine::Assets::CreateInstance<UiSoundsLibrary>();
        sounds->Sounds().Set(SoundType::BaseButtonSound, Clip("click", 0.1f));
        sounds->Sounds().Set(SoundType::TimerStepSound, Clip("tick", 0.5f));
        library->uiSoundsLibrary = engine::AssetRef<UiSoundsLibrary>("UiSoundsLibrary", sounds);
        // Runs after all members are built, so the music source already exists and the interface
        // source becomes the second one. The sounds are also in the library by now.
        manager.Construct(audioSystem, camera, ambient, library);
    }
    // Asks the camera object afresh each time, because looped sounds add and remove sources during
    // a test.
    std::vector<engine::AudioSource*> Sources() const {
        return camera->gameObject()->GetComponents<engine::AudioSource>();
    }

    std::shared_ptr<AudioLibrary::Library> library = std::make_shared<AudioLibrary::Library>();
    AudioSystemManager audioSystem{mixerData, options, battle};
    NoWindowsCanvasService canvas;
    // Members are built in declaration order, so library, audioSystem and canvas must stay above
    // this one, which is built from them.
    AmbientManager ambient{library, camera, audioSystem, battle, canvas};
    UiSoundManager manager;
};

TEST_F(UiSoundManagerTest, PlaysOneShotsOnTheInterfaceSourceAndLoopsOnTheirOwn) {
    // The music source, then the interface source in the UI group.
    ASSERT_EQ(Sources().size(), 2u);
    engine::AudioSource* ui = Sources()[1];
    EXPECT_EQ(ui->outputAudioMixerGroup()->path(), "Master/UI");

    manager.PlaySound(SoundType::BaseButtonSound, false);
    EXPECT_TRUE(ui->isPlaying());
    EXPECT_EQ(ui->clip(), nullptr);  // a one-shot

    manager.PlaySound(SoundType::TimerStepSound, true);
    manager.PlaySound(SoundType::TimerStepSound, true);  // refused: already looping
    // Two requests for the same loop add one source: music, interface and a single tick make 3.
    ASSERT_EQ(Sources().size(), 3u);
    EXPECT_EQ(Sources()[2]->clip()->name(), "tick");
    EXPECT_EQ(Sources()[2]->outputAudioMixerGroup()->path(), "Master/UI");

    // The false flag stops the shared interface source and leaves the loop running; the true flag
    // below ends the loop for that kind.
    manager.StopSound(SoundType::BaseButtonSound, false);
    EXPECT_FALSE(ui->isPlaying());
    EXPECT_TRUE(Sources()[2]->isPlaying());
    manager.StopSound(SoundType::TimerStepSound, true);
    // The loop's source is gone only after a frame has run, so the count is checked after it.
    RunFrames(1);
    EXPECT_EQ(Sources().size(), 2u);
    EXPECT_EQ(
        log().Texts(engine::LogLevel::Error),
        std::vector<std::string>{"Attempt to start play looped sound tick when it already played"});
}

TEST_F(UiSoundManagerTest, AKindMissingFromTheLibraryIsReportedAndPlaysNothing) {
    manager.PlaySound(SoundType::WinSound, false);
    // Stopping looks the kind up as playing does, so an unknown kind is reported here too, even
    // though nothing was looping.
    manager.StopSound(SoundType::GemsSound, true);
    EXPECT_FALSE(Sources()[1]->isPlaying());
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Sound with type WinSound does not exists!",
                                        "Sound with type GemsSound does not exists!"}));
}

TEST_F(UiSoundManagerTest, StopAllSoundsStopsTheInterfaceAndTheMusic) {
    // This fixture's library has no ambient pieces, so the clip is put straight on the music
    // source instead of going through PlayAmbient.
    ambient.AmbientAudioSource()->SetClip(Clip("music"));
    ambient.AmbientAudioSource()->Play();
    manager.PlaySound(SoundType::BaseButtonSound, false);
    manager.StopAllSounds();
    EXPECT_FALSE(ambient.AmbientAudioSource()->isPlaying());
    EXPECT_FALSE(Sources()[1]->isPlaying());
}

}  // namespace
}  // namespace Brawnex::Audio::test
