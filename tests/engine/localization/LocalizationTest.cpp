/*
 * Checks language choice, term lookup, the change event and right-to-left text against the tables
 * in the test data folder. The fixture pins LANG and the data root before a test first asks the
 * engine for its LocalizationManager, because the starting language depends on both. Both settings
 * are process-wide, so they are put back when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/DataPath.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/LocalizedString.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace engine::test {
namespace {

// Sets LANG for one test and puts it back.
class ScopedLang {
public:
    explicit ScopedLang(const char* value) {
        // The text is copied into a string because the pointer from getenv may stop being valid
        // once setenv or unsetenv runs.
        if (const char* old = std::getenv("LANG")) saved_ = old;
        if (value)
            setenv("LANG", value, 1);
        else
            unsetenv("LANG");
    }
    ~ScopedLang() {
        if (saved_)
            setenv("LANG", saved_->c_str(), 1);
        else
            unsetenv("LANG");
    }

private:
    // Empty means LANG was not set at all, which differs from being set to an empty text and is
    // restored with unsetenv.
    std::optional<std::string> saved_;
};

class Localization : public EngineFixture {
protected:
    // The old root is read in the initialiser list, before the body replaces it. "C" gives English
    // as the system language, so the tests do not depend on the machine's locale.
    Localization() : lang_("C"), savedRoot_(DataPath::Root()) { DataPath::SetRoot(TestDataDir()); }
    ~Localization() override { DataPath::SetRoot(savedRoot_); }
    LocalizationManager& manager() { return engine().Service<LocalizationManager>(); }

private:
    ScopedLang lang_;
    std::filesystem::path savedRoot_;
};

TEST_F(Localization, LanguagesInTableOrderStartingWithTheFirst) {
    EXPECT_EQ(manager().GetAllLanguages(),
              (std::vector<std::string>{"English", "German", "Arabic"}));
    EXPECT_EQ(manager().GetAllLanguagesCode(), (std::vector<std::string>{"en", "de", "ar"}));
    EXPECT_EQ(manager().CurrentLanguage(), "English");
    EXPECT_EQ(manager().GetTranslation("menu/play"), "Play");
}

TEST_F(Localization, MissingTermsGiveEmptyTextWithoutFallingBack) {
    ASSERT_TRUE(manager().SetCurrentLanguage("German"));
    EXPECT_EQ(manager().GetTranslation("menu/play"), "Spielen");
    EXPECT_EQ(manager().GetTranslation("menu/shop"), "");  // only English has it
    std::string text = "kept";
    EXPECT_FALSE(manager().TryGetTranslation("menu/shop", text));
    EXPECT_EQ(text, "kept");
    // The language named in the last argument is asked in place of the current one, so the English
    // text is found while German stays selected.
    EXPECT_TRUE(manager().TryGetTranslation("menu/shop", text, true, "English"));
    EXPECT_EQ(text, "Shop");
    EXPECT_EQ(LocalizedString("battle/stage").ToString(), "Runde {0}");
}

TEST_F(Localization, ChangingTheLanguageRaisesTheEventOnce) {
    int changes = 0;
    manager().OnLocalizeEvent.Subscribe([&] { ++changes; });
    // The start is English, so "de" is a real change and counts 1. "German" then names the
    // language already in use and leaves the count at 1.
    manager().SetCurrentLanguage("de");      // by code too
    manager().SetCurrentLanguage("German");  // no change
    EXPECT_EQ(changes, 1);
    // An unknown name returns false and logs one error, with neither the language nor the event
    // count touched.
    EXPECT_FALSE(manager().SetCurrentLanguage("Klingon"));
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_EQ(manager().CurrentLanguage(), "German");
    EXPECT_EQ(changes, 1);
}

TEST_F(Localization, RightToLeftTextIsReversedByCodePoint) {
    EXPECT_EQ(manager().RTLFix("abc"), "abc");
    manager().SetCurrentLanguage("Arabic");
    EXPECT_TRUE(manager().IsRight2Left());
    // The order of all four characters is reversed, Latin ones included. The Arabic letters take
    // two bytes each in UTF-8, so reversing bytes would break them.
    EXPECT_EQ(manager().RTLFix("ab\u0645\u062A"), "\u062A\u0645ba");
    EXPECT_EQ(manager().GetTranslation("menu/play", false), "\u0627\u0644\u0639\u0628");
    EXPECT_EQ(manager().GetTranslation("menu/play"), "\u0628\u0639\u0644\u0627");
}

TEST(LocalizationSystem, LanguageNameComesFromLang) {
    const struct {
        const char* lang;
        const char* name;
    } cases[] = {{"de_DE.UTF-8", "German"},
                 {"ru_RU", "Russian"},
                 {"C", "English"},
                 {"xx_YY", "English"},
                 {nullptr, "English"}};
    for (const auto& c : cases) {
        // Declared inside the loop, so LANG is restored after each case before the next one sets
        // it.
        ScopedLang lang(c.lang);
        EXPECT_EQ(LocalizationManager::SystemLanguage(), c.name) << (c.lang ? c.lang : "unset");
    }
}

TEST_F(Localization, StartsInTheSystemLanguageWhenTheTablesHaveIt) {
    EXPECT_EQ(manager().CurrentLanguage(), "English");
    ScopedLang lang("de_AT.UTF-8");
    manager().LoadTables(TestDataDir() / "localization");
    EXPECT_EQ(manager().CurrentLanguage(), "English");  // a reload keeps the current one
    // A second manager has no current language to keep, so it reads LANG and turns de_AT into
    // German although the region differs from de_DE.
    LocalizationManager fresh(engine());
    EXPECT_EQ(fresh.CurrentLanguage(), "German");
}

}  // namespace
}  // namespace engine::test
