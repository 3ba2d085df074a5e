/*
 * Drives an AmbientManager over a library of two pieces and reads the result from the audio source
 * it exposes. The fixture supplies the library, the audio system and a canvas without windows; the
 * camera, battle events and log come from AudioFixture. Each test builds its own manager, so no
 * music carries over between tests. One test starts music by raising the battle event, the other
 * calls PlayAmbient directly.
 */
#include "world/audio/AmbientManager.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/world/AudioTestSupport.h"
#include "tests/support/world/NoWindowsCanvasService.h"
#include "world/audio/AudioSystemManager.h"

namespace Brawnex::Audio::test {
namespace {

class AmbientManagerTest : public AudioFixture {
protected:
    AmbientManagerTest() {
        auto ambients = engine::Assets::CreateInstance<AmbientLibrary>();
        // CompleteTutorial gets no clip, and the missing-piece test depends on that gap.
        ambients->ambients.Set(AmbientType::MainMenu, Clip("menu"));
        ambients->ambients.Set(AmbientType::Gameplay, Clip("battle"));
        library->ambientLibrary = engine::AssetRef<AmbientLibrary>("AmbientLibrary", ambients);
    }

    // Member initialisers run before the constructor body, so library already points to an object
    // when the body fills it.
    std::shared_ptr<AudioLibrary::Library> library = std::make_shared<AudioLibrary::Library>();
    AudioSystemManager audioSystem{mixerData, options, battle};
    NoWindowsCanvasService canvas;
};

TEST_F(AmbientManagerTest, BattlePreparationPlaysTheBattlePieceOnceOnTheCameraInTheMusicGroup) {
    AmbientManager ambient(library, camera, audioSystem, battle, canvas);
    engine::AudioSource* music = ambient.AmbientAudioSource();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->gameObject(), camera->gameObject());
    EXPECT_EQ(music->outputAudioMixerGroup()->path(), "Master/Music");

    battle.OnBattlePrepare().Invoke(context);
    EXPECT_EQ(ambient.LastAmbientType(), AmbientType::Gameplay);
    EXPECT_EQ(music->clip()->name(), "battle");
    EXPECT_TRUE(music->loop());
    // The frames let the play position move off zero; at zero a restart would look the same as no
    // restart.
    RunFrames(10);
    const float played = music->time();
    battle.OnBattlePrepare().Invoke(context);  // the playing piece is not restarted
    EXPECT_FLOAT_EQ(music->time(), played);

    ambient.StopAmbient();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(ambient.LastAmbientType(), AmbientType::None);
    battle.OnBattlePrepare().Invoke(context);  // after a stop it plays again
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AmbientManagerTest, APieceMissingFromTheLibraryIsReportedAndTheMusicGoesOn) {
    AmbientManager ambient(library, camera, audioSystem, battle, canvas);
    ambient.PlayAmbient(AmbientType::MainMenu, true);
    // The failed request must leave the source untouched: one error is logged, and the menu clip
    // stays set and playing.
    ambient.PlayAmbient(AmbientType::CompleteTutorial, false);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Not found ambient CompleteTutorial!"});
    EXPECT_EQ(ambient.AmbientAudioSource()->clip()->name(), "menu");
    EXPECT_TRUE(ambient.AmbientAudioSource()->isPlaying());
}

}  // namespace
}  // namespace Brawnex::Audio::test
