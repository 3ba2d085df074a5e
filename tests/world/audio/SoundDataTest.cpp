// The shipped sound data: the settings assets name existing clips for every
// interface sound kind and music piece, and the sound services composed from
// them play the real clips.

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InitializableManager.h"
#include "services/audio/SoundLibrariesTypes.h"
#include "tests/support/world/AudioTestSupport.h"
#include "tests/support/world/NoWindowsCanvasService.h"
#include "world/audio/AudioSystemServiceInstaller.h"
#include "world/audio/AudioTypes.h"
#include "world/audio/IAmbientManager.h"
#include "world/audio/IUiSoundManager.h"
#include "world/contracts/audio/AudioLibrary.h"

namespace Brawnex::Audio::test {
namespace {

class SoundDataTest : public AudioFixture {
protected:
    // Runs before each test body, so the types are known before an asset is loaded. Both tests may
    // share one process, so the registrations have to bear being repeated.
    void SetUp() override {
        engine::RegisterEngineTypes();
        RegisterSoundLibrariesTypes();
        RegisterAudioTypes();
    }
};

TEST_F(SoundDataTest, EveryKindAndPieceHasAClipThatLoads) {
    auto audioLibrary = engine::Assets::Load<AudioLibrary>("AudioLibrary");
    ASSERT_NE(audioLibrary, nullptr);
    const AudioLibrary::Library& library = audioLibrary->library;
    ASSERT_NE(library.UiSoundsLibrary(), nullptr);
    // Walks the enum itself rather than a list, so a newly added sound kind without a clip fails
    // here under its own name.
    for (const auto& entry : engine::EnumValues<SoundType>()) {
        if (entry.value == SoundType::None) continue;
        std::shared_ptr<engine::AudioClip> clip;
        // An absent entry and an entry with a null clip both fail, as the look-up alone would
        // accept the second.
        EXPECT_TRUE(library.UiSoundsLibrary()->Sounds().TryGetValue(entry.value, clip) && clip)
            << entry.name;
    }
    ASSERT_NE(library.AmbientLibrary(), nullptr);
    // Unlike the sound kinds, the pieces are listed by hand; a new AmbientType is checked only
    // once it is added here.
    for (AmbientType type :
         {AmbientType::MainMenu, AmbientType::Gameplay, AmbientType::CompleteTutorial}) {
        std::shared_ptr<engine::AudioClip> clip;
        EXPECT_TRUE(library.AmbientLibrary()->ambients.TryGetValue(type, clip) && clip)
            << static_cast<int>(type);
    }
    ASSERT_NE(library.CharacterSoundsLibrary(), nullptr);
    // The count is exact, so adding or removing a punch clip in the data means changing this
    // number too.
    EXPECT_EQ(library.CharacterSoundsLibrary()->punchSound.size(), 3u);
    ASSERT_NE(library.EnvironmentsSoundsLibrary(), nullptr);
    EXPECT_NE(library.EnvironmentsSoundsLibrary()->GlassBreak(), nullptr);
    ASSERT_NE(library.NpcSoundsLibrary(), nullptr);
    EXPECT_NE(library.NpcSoundsLibrary()->MovementWheelsSound(), nullptr);
    // Also fails on a problem that was logged during loading but left the pointers above usable.
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(SoundDataTest, TheComposedServicesPlayTheShippedClips) {
    auto container = std::make_shared<engine::DiContainer>();
    // The two settings assets install their own bindings; the options, battle, canvas and camera
    // bindings that follow supply the rest of what the sound services need from outside.
    container->InstallInstance(*engine::Assets::Load<AudioSystemInstaller>("AudioSystemInstaller"));
    container->InstallInstance(*engine::Assets::Load<AudioLibrary>("AudioLibrary"));
    container->Bind<Options::IOptionsController>().FromInstance(
        std::make_shared<FakeOptionsController>());
    // Kept in a variable because the test raises an event on it later. The services listen to this
    // bound instance, not to the fixture's battle member.
    auto battleService = std::make_shared<Characters::test::NullBattleService>();
    container->Bind<IBattleService>().FromInstance(battleService);
    container->Bind<UI::ICanvasService>().FromInstance(std::make_shared<NoWindowsCanvasService>());
    container->Bind<engine::Camera>().FromComponentInHierarchy();
    // The service installer is a component, so it is added to a game object before it can be
    // installed.
    container->InstallInstance(*camera->gameObject()->AddComponent<AudioSystemServiceInstaller>());
    container->ResolveRoots();
    // Initialising comes after the roots are resolved, and the battle event is raised only after
    // both, when the ambient manager is there to hear it.
    container->Initializables().Initialize();

    battleService->OnBattlePrepare().Invoke(context);
    engine::AudioSource* music = container->Resolve<IAmbientManager>()->AmbientAudioSource();
    ASSERT_NE(music, nullptr);
    // The asset name shows that the clip came from the shipped library and was not made by the
    // test.
    EXPECT_EQ(music->clip()->assetName(), "music/Gameplay");
    EXPECT_TRUE(music->isPlaying());
    container->Resolve<IUiSoundManager<SoundType>>()->PlaySound(SoundType::StartButtonSound, false);
    // The option levels reach the mixer on an update, so the level below can be checked only after
    // frames have run.
    RunFrames(5);
    EXPECT_FLOAT_EQ(Db("Music"), 0.0f);  // the options' full volume, set on the first update
    EXPECT_TRUE(log().Lines().empty());
}

}  // namespace
}  // namespace Brawnex::Audio::test
