// The fighter's sounds: each kind plays its clip once on the fighter's own
// source, a death sound cuts what plays, and a sound the library lacks is
// skipped with its error.

#include "fighters/feedback/PlayerCharacterSoundComponent.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::Characters {
namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

// Returns a reference to its own data, which the fixture fills in before a test builds its
// component.
struct SoundDataHolder : IDataHoldable<CharacterSoundData> {
    const CharacterSoundData& Data() const override { return data; }
    CharacterSoundData data;
};

class CharacterSoundComponentTest : public engine::test::EngineFixture {
protected:
    CharacterSoundComponentTest() {
        // The same source goes into the holder, so whatever the component plays can be read back
        // from this pointer.
        source = engine::GameObject::Create("Fighter")->AddComponent<engine::AudioSource>();
        holder.data.audioSource = source;
        // The punch sounds are a list. With a single entry, just one clip can be chosen, and the
        // test can name it exactly.
        library->punchSound = {punch};
        library->resurrectionSound = resurrection;
        library->unconsciousSound = unconscious;
        library->dropItemSound = drop;
        // The one death sound that is registered. Any other, such as Crush, takes the path for a
        // missing sound.
        library->killTrapSounds.Add(DeathSounds::FallInWater, water);
        audio.characterSoundsLibrary = engine::AssetRef<Audio::CharacterSoundsLibrary>(
            "CharacterSoundsLibrary", library);
    }

    // 1100 samples at 11025 Hz last about a tenth of a second. No frames run between playing and
    // checking, so even such a short clip is still playing when it is looked at.
    static Clip Make(const char* name) { return engine::AudioClip::Create(name, 1100, 1, 11025); }

    Clip punch = Make("Punch"), resurrection = Make("Resurrection"),
         unconscious = Make("Unconscious"), drop = Make("Drop"), water = Make("Water");
    std::shared_ptr<Audio::CharacterSoundsLibrary> library =
        std::make_shared<Audio::CharacterSoundsLibrary>();
    Audio::AudioLibrary::Library audio;
    SoundDataHolder holder;
    engine::AudioSource* source = nullptr;
};

TEST_F(CharacterSoundComponentTest, EachSoundPlaysItsClipOnceOnTheFightersSource) {
    PlayerCharacterSoundComponent sounds(holder, audio);
    const std::pair<FighterCharacterSoundType, Clip> cases[] = {
        {FighterCharacterSoundType::Punch, punch},
        {FighterCharacterSoundType::Resurrection, resurrection},
        {FighterCharacterSoundType::Unconscious, unconscious},
        {FighterCharacterSoundType::DropItem, drop},
    };
    for (const auto& [type, clip] : cases) {
        SCOPED_TRACE(engine::EnumName(type));
        // Each case has its own clip, so a call that changed nothing would leave the previous clip
        // behind and fail.
        sounds.PlaySound(type);
        EXPECT_EQ(source->clip(), clip);
        EXPECT_FALSE(source->loop());
        EXPECT_TRUE(source->isPlaying());
    }
    sounds.PlaySound(FighterCharacterSoundType::None);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "None not used."));
    EXPECT_EQ(source->clip(), drop);  // nothing else happened
}

TEST_F(CharacterSoundComponentTest, ADeathSoundCutsWhatPlaysAndAMissingOneIsSkipped) {
    PlayerCharacterSoundComponent sounds(holder, audio);
    sounds.PlaySound(FighterCharacterSoundType::Punch);
    // The punch is still on the source, as no frame has passed. The death sound must replace it at
    // once and not wait for its end.
    sounds.PlayDeathSound(DeathSounds::FallInWater);
    EXPECT_EQ(source->clip(), water);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());

    // Not in the library: the source falls silent and the error names it.
    sounds.PlayDeathSound(DeathSounds::Crush);
    // What was playing is stopped even though there is nothing to play instead, so the water sound
    // does not run on under a different death.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Not found death sound Crush in CharacterSoundsLibrary!"));
}

}  // namespace
}  // namespace Brawnex::Characters
