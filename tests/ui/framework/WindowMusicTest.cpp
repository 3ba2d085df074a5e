// The background music follows the windows the canvas service shows: the
// sound services composed with the canvas service in one container.

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/world/AudioTestSupport.h"
#include "tests/ui/framework/FrameworkTestSupport.h"
#include "tests/ui/screens/MainMenuTestSupport.h"
#include "ui/framework/windows/AdBannerCanvasWindow.h"
#include "ui/screens/windows/DefeatCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/VictoryCanvasWindow.h"
#include "world/audio/AmbientManager.h"
#include "world/audio/AudioSystemServiceInstaller.h"

namespace Brawnex::UI::test {
namespace {

// Composes real sound services with menu, result and banner windows made from templates, so the
// tests can show a window through the canvas service and ask which clip the ambient source plays.
class WindowMusicTest : public FrameworkFixture {
protected:
    void SetUp() override {
        settings->canvasWindows = {MakeTemplate<MainMenuCanvasWindow>("menu"),
                                   MakeTemplate<VictoryCanvasWindow>("victory"),
                                   MakeTemplate<DefeatCanvasWindow>("defeat"),
                                   MakeTemplate<AdBannerCanvasWindow>("banner")};
        settings->defaultWindow = settings->canvasWindows[0];
        settings->transitionWindow = MakeTransitionTemplate();
        auto ambients = engine::Assets::CreateInstance<Audio::AmbientLibrary>();
        ambients->ambients.Set(Audio::AmbientType::MainMenu, Clip("menu music"));
        ambients->ambients.Set(Audio::AmbientType::Gameplay, Clip("battle music"));
        library.ambientLibrary = engine::AssetRef<Audio::AmbientLibrary>("Ambients", ambients);
        mixerData.audioMixerGroup = engine::AudioMixerGroup::Load("MainMixer:Master");
        mixerData.audioGroupNames.Set(Audio::AudioSystemType::Type::Music, "Music");
        mixerData.audioGroupNames.Set(Audio::AudioSystemType::Type::Sound, "Sound");
        mixerData.audioGroupNames.Set(Audio::AudioSystemType::Type::UI, "UI");
        // The camera has to exist before Compose, because InstallMore binds it from the hierarchy.
        // The library and mixer data are likewise filled above, since InstallMore binds those
        // members.
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        Compose();
        // The source the ambient manager plays through, fetched once; following the same pointer
        // throughout lets a test tell a clip that goes on from one that was restarted.
        music = container->Resolve<Audio::IAmbientManager>()->AmbientAudioSource();
    }
    void InstallMore(engine::DiContainer& c) override {
        c.Bind<Audio::AudioLibrary::Library>().FromInstance(library);
        c.Bind<Audio::AudioSystemInstaller::AudioMixerData>().FromInstance(mixerData);
        c.Bind<Options::IOptionsController>().FromInstance(
            std::make_shared<Audio::test::FakeOptionsController>());
        c.Bind<IBattleService>().FromInstance(battle);
        // What the main menu takes.
        c.Bind<Currency::ICurrencyService>().FromInstance(std::make_shared<MemoryCurrencyService>());
        c.Bind<MobileNotifications::IMobileNotificationService>().FromInstance(
            std::make_shared<DeepLinkNotifications>());
        c.Bind<League::LeagueProgressInstaller::LeagueProgress>().FromInstance(
            League::LeagueProgressInstaller::LeagueProgress{});
        c.Bind<engine::Camera>().FromComponentInHierarchy();
        c.InstallInstance(*engine::GameObject::Create("Sound")
                               ->AddComponent<Audio::AudioSystemServiceInstaller>());
    }
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        // 8000 samples in one channel at 8000 per second make a clip of one second.
        return engine::AudioClip::Create(name, 8000, 1, 8000);
    }
    std::string Playing() const {
        // A stopped source counts as "nothing" even if it still holds its last clip, so the tests
        // need not care whether stopping also clears the clip.
        return music->isPlaying() && music->clip() ? music->clip()->name() : "nothing";
    }

    Audio::AudioLibrary::Library library;
    Audio::AudioSystemInstaller::AudioMixerData mixerData;
    std::shared_ptr<Characters::test::NullBattleService> battle =
        std::make_shared<Characters::test::NullBattleService>();
    // Passed along with the prepare event as it stands; the test fills in none of it.
    BattleContext context;
    engine::AudioSource* music = nullptr;
};

TEST_F(WindowMusicTest, TheMainMenuPlaysTheMenuMusicAndTheResultsStopIt) {
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(Playing(), "nothing");
    // Composing alone starts no music. It begins when the canvas service shows its default window
    // on the first frame.
    RunFrames(1);  // the default window, the main menu, is shown
    EXPECT_EQ(Playing(), "menu music");
    EXPECT_TRUE(music->loop());
    // Ten frames move the clip on by about 0.2 s, short of its one-second length, so the position
    // has not wrapped back to the start.
    RunFrames(10);
    const float played = music->time();
    auto& canvas = *container->Resolve<CanvasService>();
    // No frame runs between the two readings of the position, so they must match exactly; a
    // restart would put it back to 0. The same clip asked for again must be left playing.
    canvas.ShowWindow<MainMenuCanvasWindow>(false);  // shown again: the music goes on
    EXPECT_FLOAT_EQ(music->time(), played);

    // Music can change without a change of window: the battle's prepare event alone switches the
    // clip while the main menu is still the last window shown.
    battle->OnBattlePrepare().Invoke(context);
    EXPECT_EQ(Playing(), "battle music");
    canvas.ShowWindow<VictoryCanvasWindow>(false);
    EXPECT_EQ(Playing(), "nothing");
    // Unlike the repeated show above, the source has been stopped in between, so this show has to
    // start the menu clip again.
    canvas.ShowWindow<MainMenuCanvasWindow>(false);
    EXPECT_EQ(Playing(), "menu music");
    // Shown with the immediate flag, where the victory window was not: the music has to stop
    // either way, without waiting for a frame.
    canvas.ShowWindow<DefeatCanvasWindow>(true);
    EXPECT_EQ(Playing(), "nothing");
    // The menu of this composition lacks its parts, companion windows and
    // league table, and says so; nothing else is logged.
    for (const auto& line : log().Lines())
        if (line.text.rfind("Not found ", 0) != 0 && line.text.rfind("League table ", 0) != 0)
            ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace Brawnex::UI::test
