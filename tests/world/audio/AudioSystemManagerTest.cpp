/*
 * Checks how AudioSystemManager turns options and battle events into decibel levels on the mixer's
 * groups, and how it sets up new audio sources. Levels arrive by three paths: a direct SetVolume
 * call, the first update after construction, and the battle end and ready events. The tests read
 * the mixer back through Db and advance time with RunFrames, where one frame is 0.02 s. Failed
 * look-ups are checked through the log.
 */
#include "world/audio/AudioSystemManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "tests/support/world/AudioTestSupport.h"

namespace Brawnex::Audio::test {
namespace {

using Type = AudioSystemType::Type;

class AudioSystemManagerTest : public AudioFixture {
protected:
    // Each test calls this itself, so it can change options or mixer levels before the manager
    // exists, as the start-up test does.
    AudioSystemManager Make() { return AudioSystemManager(mixerData, options, battle); }
};

TEST_F(AudioSystemManagerTest, VolumesMapLinearlyToDecibelsAndOffIsSilence) {
    AudioSystemManager manager = Make();
    struct Case {
        bool on;
        float volume;
        float db;
    };
    // The volume is clamped to 0..1 and then mapped as -80 + 80 * volume. So 0.5 gives -40 dB,
    // -0.2 counts as 0 and gives -80 dB, and 1.7 counts as 1 and gives 0 dB. The last case shows
    // that off wins over a full volume.
    for (Case c : {Case{true, -0.2f, -80.0f}, Case{true, 0.0f, -80.0f}, Case{true, 0.5f, -40.0f},
                   Case{true, 1.0f, 0.0f}, Case{true, 1.7f, 0.0f}, Case{false, 1.0f, -80.0f}}) {
        manager.SetVolume(Type::Music, c.on, c.volume);
        EXPECT_FLOAT_EQ(Db("Music"), c.db) << "on " << c.on << ", volume " << c.volume;
    }
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(AudioSystemManagerTest, StartSetsTheGroupsFromTheOptionsOnTheNextUpdate) {
    options.GetOption<Options::MusicOption>()->IsActive = false;
    options.GetOption<Options::SoundOption>()->SetVolume(0.5f);
    options.GetOption<Options::UiSoundOption>()->SetVolume(0.25f);
    // Music starts at a level that differs from the -80 dB its inactive option will give, so the
    // two checks below can tell before from after.
    Mixer().SetFloat("Music", 0.0f);
    AudioSystemManager manager = Make();
    EXPECT_FLOAT_EQ(Db("Music"), 0.0f);  // not inside construction
    RunFrames(1);
    EXPECT_FLOAT_EQ(Db("Music"), -80.0f);
    EXPECT_FLOAT_EQ(Db("Sound"), -40.0f);
    // A volume of 0.25 gives -80 + 80 * 0.25 = -60 dB.
    EXPECT_FLOAT_EQ(Db("UI"), -60.0f);
}

TEST_F(AudioSystemManagerTest, BattleEndFadesTheSoundGroupOutOverOneSecond) {
    AudioSystemManager manager = Make();
    // Lets the start-up levels be applied first, so the fade begins from a known 0 dB.
    RunFrames(1);
    ASSERT_FLOAT_EQ(Db("Sound"), 0.0f);
    battle.OnBattleEnd().Invoke(context, BattleResult::Victory, BattleEndReason::Victory);
    // Halfway through, only the bounds are checked, so the shape of the fade curve is left open.
    RunFrames(25);  // 0.5 s
    const float half = Db("Sound");
    EXPECT_LT(half, 0.0f);
    EXPECT_GT(half, -80.0f);
    // These bring the total to 49 frames. The group must not be silent yet, and the 50th frame
    // must finish the fade, which pins its length to one second.
    RunFrames(24);  // 0.98 s
    EXPECT_GT(Db("Sound"), -80.0f);
    RunFrames(1);  // 1 s
    EXPECT_FLOAT_EQ(Db("Sound"), -80.0f);
    RunFrames(50);
    EXPECT_FLOAT_EQ(Db("Sound"), -80.0f);  // silent until the next battle ready

    // A battle ready during a fade stops it and restores the group at once.
    battle.OnBattleEnd().Invoke(context, BattleResult::Defeat, BattleEndReason::ConnectionLost);
    RunFrames(10);
    // No frame runs between this event and the check, so the level must be restored inside the
    // event handler itself.
    battle.OnBattleReady().Invoke(context);
    EXPECT_FLOAT_EQ(Db("Sound"), 0.0f);
    // A full fade length passes here; a fade that was still running would pull the level down
    // again.
    RunFrames(50);
    EXPECT_FLOAT_EQ(Db("Sound"), 0.0f);

    // The sound option's switch holds through the fade and the restore.
    options.GetOption<Options::SoundOption>()->IsActive = false;
    // The restore follows the current option: with its switch off the group goes to -80 dB, not
    // back to 0.
    battle.OnBattleReady().Invoke(context);
    EXPECT_FLOAT_EQ(Db("Sound"), -80.0f);
}

TEST_F(AudioSystemManagerTest, MissingMixerDataAndNamesAreReportedAndChangeNothing) {
    AudioSystemManager manager = Make();
    mixerData->audioGroupNames.Set(Type::Sound, "");
    // The mixer data is changed after the manager was built, so names have to be looked up at each
    // call. "Voices" is found as a name but matches nothing in the mixer, hence its different
    // message.
    mixerData->audioGroupNames.Set(Type::UI, "Voices");
    manager.SetVolume(Type::Sound, true, 0.5f);
    manager.SetVolume(Type::UI, true, 0.5f);
    manager.SetVolume(Type::All, true, 0.5f);
    // All has no group name, and both SetVolume and this look-up report it, which is why its
    // message is expected twice.
    EXPECT_EQ(manager.GetAudioMixerGroup(Type::All), nullptr);
    // An applied volume of 0.5 would have shown as -40 dB here.
    EXPECT_FLOAT_EQ(Db("Sound"), 0.0f);
    mixerData->audioMixerGroup = nullptr;
    manager.SetVolume(Type::Music, true, 0.5f);
    EXPECT_EQ(
        log().Texts(engine::LogLevel::Error),
        (std::vector<std::string>{"Not found audio mixer group name for sound type Sound. Abort!",
                                  "Not found Voices audio type!",
                                  "Not found audio mixer group name for sound type All. Abort!",
                                  "Not found audio mixer group name for sound type All. Abort!",
                                  "Not found audio mixer group. Abort!"}));
}

TEST_F(AudioSystemManagerTest, SourcesAreMadeSilentAndRoutedToTheirGroup) {
    AudioSystemManager manager = Make();
    engine::AudioSource* source = manager.CreateAudioSource(camera->gameObject(), Type::Music);
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->playOnAwake());
    ASSERT_NE(source->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup()->path(), "Master/Music");
    EXPECT_EQ(manager.GetAudioMixerGroup(Type::UI)->path(), "Master/UI");
}

}  // namespace
}  // namespace Brawnex::Audio::test
