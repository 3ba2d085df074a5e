// Option records: found by type, saved under their full names, volumes clamped;
// the vibration service through the recording device.

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/platform/Vibration.h"
#include "services/options/LanguageOption.h"
#include "services/options/MusicOption.h"
#include "services/options/OptionsController.h"
#include "services/options/OptionsTypes.h"
#include "services/options/SoundOption.h"
#include "services/options/UiSoundOption.h"
#include "services/options/VibrationOption.h"
#include "services/vibration/VibrationService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/services/FakePreferenceManager.h"

namespace Brawnex::Options {
namespace {

// Follows option records from their creation on a first start to their reload on the next one, and
// the vibration service that obeys one of them. The controllers of a test share the fixture's fake
// store, so building a second controller stands for a restart. Records are handed out as shared
// objects: a change is visible to other holders at once, but it takes SetOption to write it to the
// store.
class OptionsTest : public engine::test::EngineFixture {
protected:
    OptionsTest() { RegisterOptionsTypes(); }
    Tests::FakePreferenceManager prefs;
};

TEST_F(OptionsTest, FirstStartSavesTheFiveRecordsUnderTheirFullNames) {
    OptionsController options(prefs);
    for (const char* key : {"Brawnex.Options.LanguageOption", "Brawnex.Options.MusicOption",
                            "Brawnex.Options.SoundOption", "Brawnex.Options.UiSoundOption",
                            "Brawnex.Options.VibrationOption"})
        EXPECT_EQ(prefs.SaveCount(key), 1) << key;
    EXPECT_EQ(prefs.records.size(), 5u);

    auto music = options.GetOption<MusicOption>();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsActive);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
    EXPECT_EQ(music, options.GetOption<MusicOption>());  // the same object every time
    EXPECT_TRUE(options.GetOption<VibrationOption>()->IsActive);
}

TEST_F(OptionsTest, AStoredRecordIsKeptAcrossStarts) {
    {
        OptionsController first(prefs);
        auto sound = first.GetOption<SoundOption>();
        sound->IsActive = false;
        sound->SetVolume(0.25f);
        first.SetOption(sound);
        // One save comes from the first start and one from SetOption; changing the fields saved
        // nothing by itself.
        EXPECT_EQ(prefs.SaveCount("Brawnex.Options.SoundOption"), 2);
    }
    // The first controller is gone, so these values can come from the store alone.
    OptionsController second(prefs);
    EXPECT_FALSE(second.GetOption<SoundOption>()->IsActive);
    EXPECT_FLOAT_EQ(second.GetOption<SoundOption>()->Volume(), 0.25f);
}

TEST_F(OptionsTest, TheStoredLanguageIsTheCurrentOneAtStartUnlessTheTablesLackIt) {
    auto& localization = engine().Service<engine::LocalizationManager>();
    localization.LoadTables(engine::test::TestDataDir() / "localization");  // English, German, Arabic
    struct Case {
        const char* stored;
        const char* current;
    };
    // Klingon is in no table: English stays current, yet the record keeps "Klingon", so the
    // player's choice is not overwritten.
    for (const Case c : {Case{"German", "German"}, Case{"Klingon", "English"}}) {
        {
            OptionsController first(prefs);
            auto language = first.GetOption<LanguageOption>();
            language->LanguageKey = c.stored;
            first.SetOption(language);
        }
        // Set back to English, so that German can be current again only through the start of the
        // second controller.
        localization.SetCurrentLanguage("English");
        OptionsController second(prefs);
        EXPECT_EQ(localization.CurrentLanguage(), c.current) << c.stored;
        EXPECT_EQ(second.GetOption<LanguageOption>()->LanguageKey, c.stored);
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(OptionsTest, VolumesAreClampedBySetterAndWhenRead) {
    struct Case {
        float given, stored;
    };
    for (const Case c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}}) {
        UiSoundOption option;
        option.SetVolume(c.given);
        EXPECT_FLOAT_EQ(option.Volume(), c.stored) << c.given;

        MusicOption read;
        engine::JsonReadContext ctx("test");
        // Reading bypasses SetVolume, so the limits have to hold here too: a stored 1.5 must come
        // out as 1.0.
        ASSERT_TRUE(
            engine::FromJson(engine::Json{{"IsActive", true}, {"Volume", c.given}}, read, ctx));
        EXPECT_FLOAT_EQ(read.Volume(), c.stored) << c.given;
    }
}

TEST_F(OptionsTest, AnUnknownOptionTypeIsAnError) {
    struct NotAnOption : IOption {};
    OptionsController options(prefs);
    EXPECT_EQ(options.GetOption<NotAnOption>(), nullptr);
    options.SetOption(std::make_shared<NotAnOption>());
    const auto errors = log().Texts(engine::LogLevel::Error);
    // One error from the get and one from the set. The store still holds five records, so the
    // unknown option was not saved.
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 can match only at the very start, which makes this a prefix check.
    for (const auto& text : errors) EXPECT_EQ(text.rfind("Not found options ", 0), 0u) << text;
    EXPECT_EQ(prefs.records.size(), 5u);
}

TEST_F(OptionsTest, VibrationPlaysTwoHundredMillisecondsOnlyWhenOn) {
    OptionsController options(prefs);
    Vibration::VibrationService vibration(options);
    auto& device = engine().Service<engine::Vibration>();
    EXPECT_TRUE(device.initialized());

    vibration.PlayVibration(Vibration::VibrationType::GetPunch);
    ASSERT_EQ(device.requests().size(), 1u);
    EXPECT_EQ(device.requests()[0].milliseconds, 200);

    auto option = options.GetOption<VibrationOption>();
    option->IsActive = false;
    // The option object is changed and then stored, after which the same service instance must
    // obey the new value without being rebuilt.
    options.SetOption(option);
    EXPECT_FALSE(vibration.IsVibrationActive());
    vibration.PlayVibration(Vibration::VibrationType::GetPunch);
    EXPECT_EQ(device.requests().size(), 1u);

    // Switched on again, so that the missing request below is due to the type 7 and not to the
    // switch.
    option->IsActive = true;
    vibration.PlayVibration(static_cast<Vibration::VibrationType>(7));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Unknown vibration type: 7"));
    EXPECT_EQ(device.requests().size(), 1u);
}

}  // namespace
}  // namespace Brawnex::Options
