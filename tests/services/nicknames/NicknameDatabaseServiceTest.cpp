// Names from the list (blank lines and line ends ignored), the player's
// nickname in the store, and the death-sound lookup.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/audio/CharacterSoundsLibrary.h"
#include "services/audio/SoundLibrariesTypes.h"
#include "services/nicknames/NicknameDatabaseService.h"
#include "services/save/SaveTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/FakePreferenceManager.h"

namespace Brawnex::Nicknames {
namespace {

// Checks how a text is split into names, how a random name is drawn from them, and how the
// player's nickname passes through the preference store. The fixture registers the save and sound
// types first and owns one fake store. Make gives that store to the services it builds, so two
// services made in one test share their saved data. The last test looks up clips in a sound
// library filled by hand.
class NicknamesTest : public engine::test::EngineFixture {
protected:
    NicknamesTest() {
        Services::RegisterSaveTypes();
        Audio::RegisterSoundLibrariesTypes();
    }
    NicknameDatabaseService Make(std::string text) {
        return NicknameDatabaseService(
            std::make_shared<engine::TextAsset>("names", std::move(text)), prefs);
    }
    Tests::FakePreferenceManager prefs;
};

TEST_F(NicknamesTest, TheListIgnoresBlankLinesAndLineEnds) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
    };
    // Line ends are removed but spaces are kept, as in "  Ann Lee ". A last name without a line
    // end still counts.
    const Case cases[] = {
        {"Rex\nMoe\n", {"Rex", "Moe"}},
        {"Rex\r\n\r\n\nMoe\r\n", {"Rex", "Moe"}},
        {"\n  Ann Lee \n", {"  Ann Lee "}},
        {"Solo", {"Solo"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NicknameDatabaseService::SplitNames(c.text), c.names) << c.text;
}

TEST_F(NicknamesTest, RandomNamesAreDrawnUniformly) {
    auto service = Make("Rex\nMoe\nZed\n");
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[service.GetRandomNickname()];
    ASSERT_EQ(counts.size(), 3u);
    // Each count has a standard deviation of sqrt(3000 * 1/3 * 2/3), about 26, so the margin of
    // 120 is more than four of them.
    for (const auto& [name, count] : counts) EXPECT_NEAR(count, 1000, 120) << name;
    EXPECT_EQ(service.GetAiTutorialNickname(), "TutorialFighter");
}

TEST_F(NicknamesTest, AnEmptyListIsAnErrorAndGivesNoName) {
    // The error is expected as soon as the service exists, before a name is asked for.
    auto service = Make("\n\r\n");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "The nickname list holds no names; computer fighters get none!"));
    EXPECT_EQ(service.GetRandomNickname(), "");
}

TEST_F(NicknamesTest, ThePlayerNicknameIsStoredUnderItsKey) {
    EXPECT_EQ(Make("Rex").GetPlayerNickname(), "Player");
    // The temporary service above accounts for this one save, so the default name is written to
    // the store and not just returned.
    EXPECT_EQ(prefs.SaveCount("PlayerNickname"), 1);
    Make("Rex").SetPlayerNickname("Bruiser");
    EXPECT_EQ(Make("Rex").GetPlayerNickname(), "Bruiser");  // a new service, as after a restart
}

TEST_F(NicknamesTest, AMissingDeathSoundIsAnErrorAndNoClip) {
    Audio::CharacterSoundsLibrary library;
    auto blades = engine::AudioClip::Create("blades", 10, 1, 44100);
    library.killTrapSounds.Add(DeathSounds::Blades, blades);
    EXPECT_EQ(library.GetDeathSound(DeathSounds::Blades), blades);
    EXPECT_EQ(library.GetDeathSound(DeathSounds::Crush), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Not found death sound Crush in CharacterSoundsLibrary!"));
    EXPECT_EQ(library.RandomPunchSound(), nullptr);
}

}  // namespace
}  // namespace Brawnex::Nicknames
