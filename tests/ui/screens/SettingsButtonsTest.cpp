// The settings screen's parts on their own objects, with in-memory options,
// mixer, sounds and nickname store: the audio, vibration, language and link
// buttons, the player's name field and the sliding gear panel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/InputField.h"
#include "services/options/LanguageOption.h"
#include "services/options/VibrationOption.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/world/AudioTestSupport.h"
#include "tests/ui/framework/FrameworkTestSupport.h"
#include "ui/screens/main_menu/AudioSettingsButton.h"
#include "ui/screens/main_menu/LanguageSettingsButton.h"
#include "ui/screens/main_menu/OpenUrlSettingsButton.h"
#include "ui/screens/main_menu/OptionsCanvasWindowElement.h"
#include "ui/screens/main_menu/OptionsPanelControl.h"
#include "ui/screens/main_menu/SetPlayerNamePanel.h"
#include "ui/screens/main_menu/VibrationSettingsButton.h"

namespace Brawnex::UI::test {
namespace {

using Audio::AudioSystemType;
using Type = AudioSystemType::Type;

/// Writes every group volume it is set to, as "Sound on 0.5".
class JournalMixer final : public Audio::IAudioSystemManager {
public:
    // Left empty, so the journal holds only what SetVolume is told and the expected lists need no
    // start-up entries.
    void InitializeVolumes() override {}
    void SetVolume(Type type, bool on, float volume) override {
        // std::to_string writes six decimals, "0.500000" for 0.5, and the first three characters
        // keep "0.5". This cuts and does not round: 0.59 would also read "0.5", so volumes under
        // test should fit in one decimal.
        Journal().push_back(std::string(engine::EnumName(type)) + (on ? " on " : " off ") +
                            std::to_string(volume).substr(0, 3));
    }
    std::shared_ptr<engine::AudioMixerGroup> GetAudioMixerGroup(Type) override { return nullptr; }
    engine::AudioSource* CreateAudioSource(engine::GameObject*, Type) override { return nullptr; }
};

// Keeps the current name and the list of writes apart. Storing the same name again and storing
// nothing both leave the same text, and only the list tells them apart.
class Nicknames final : public Brawnex::Nicknames::INicknameDatabaseService {
public:
    std::string GetRandomNickname() override { return "Bot"; }
    std::string GetPlayerNickname() override { return stored; }
    std::string GetAiTutorialNickname() override { return "Teacher"; }
    void SetPlayerNickname(const std::string& name) override {
        stored = name;
        sets.push_back(name);
    }
    std::string stored = "Player";
    std::vector<std::string> sets;
};

// T is spelled out at the calls, as in Opt<Audio::IAudioSystemManager>(mixer). With T fixed, a
// shared pointer to a fake converts to one to its interface; by deduction T would be the fake's
// own class.
template <class T>
engine::Optional<T> Opt(const std::shared_ptr<T>& p) {
    return engine::Optional<T>(p);
}

class SettingsButtonsTest : public engine::test::EngineFixture {
protected:
    // The journal is reached through a free function and is not a member here, so lines written
    // before this test are dropped first.
    SettingsButtonsTest() { Journal().clear(); }

    template <class T>
    T* Make(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        return go->AddComponent<T>();
    }
    engine::Image* AddImage(engine::GameObject* go) { return go->AddComponent<engine::Image>(); }
    // Gives the options as their interface, through which the tests add an option with SetOption.
    // Reading goes through the fake itself.
    Options::IOptionsController& Controller() { return *options; }

    std::shared_ptr<Audio::test::FakeOptionsController> options =
        std::make_shared<Audio::test::FakeOptionsController>();
    std::shared_ptr<JournalMixer> mixer = std::make_shared<JournalMixer>();
    std::shared_ptr<JournalSounds> sounds = std::make_shared<JournalSounds>();
};

TEST_F(SettingsButtonsTest, AnAudioButtonTogglesEachGroupThenClicksAndShowsTheLastGroup) {
    auto* b = Make<AudioSettingsButton>("SoundButton");
    // The order matters twice: the groups are toggled in this order, and the picture follows the
    // last one.
    b->audioTypes = {Type::Sound, Type::UI};
    b->button = b->gameObject()->AddComponent<engine::Button>();
    b->buttonImage = AddImage(b->gameObject());
    b->enableSprite = "UI/SoundOn";
    b->disableSprite = "UI/SoundOff";
    // Only the UI option is switched off, while the sound option stays on. The "off" picture can
    // therefore come from the last entry alone.
    options->GetOption<Options::UiSoundOption>()->IsActive = false;
    // The empty braces pass no sound manager: the button must still find its options and show the
    // right picture without one.
    b->Construct(Opt<Audio::IAudioSystemManager>(mixer), {},
                 Opt<Options::IOptionsController>(options));
    EXPECT_EQ(b->buttonImage->spriteName(), "UI/SoundOff") << "the UI option, listed last";

    // A second Construct on the same button, now with sounds. The click below journals each group
    // once, so constructing again must not leave two click handlers, which would toggle every
    // group twice.
    b->Construct(Opt<Audio::IAudioSystemManager>(mixer),
                 Opt<Audio::IUiSoundManager<Audio::SoundType>>(sounds),
                 Opt<Options::IOptionsController>(options));
    Journal().clear();
    // A volume other than 1 shows that switching a group off passes the option's own volume along
    // with the flag: the mixer gets "off 0.5", not "off 0.0".
    options->GetOption<Options::SoundOption>()->SetVolume(0.5f);
    b->button->onClick.Invoke();
    // Sound was on and goes off, UI was off and goes on: each group flips its own option and is
    // not set to one common state. The click sound comes after both.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Sound off 0.5", "UI on 1.0", "BaseButtonSound"}));
    EXPECT_FALSE(options->GetOption<Options::SoundOption>()->IsActive);
    EXPECT_TRUE(options->GetOption<Options::UiSoundOption>()->IsActive);
    EXPECT_EQ(b->buttonImage->spriteName(), "UI/SoundOn");

    // A type outside the three is logged, the others still toggle.
    b->audioTypes = {Type::All, Type::Music};
    Journal().clear();
    b->button->onClick.Invoke();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Unknown audio type All"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Music off 1.0", "BaseButtonSound"}));

    // SetAudioOption clamps the stored volume and sets the group as given.
    Journal().clear();
    // The click above left music off, so the "on" in the journal comes from the argument. The
    // mixer gets the raw 3.0, and only the volume kept in the option is limited to 1.
    b->SetAudioOption<Options::MusicOption>(Type::Music, true, 3.0f);
    EXPECT_FLOAT_EQ(options->GetOption<Options::MusicOption>()->Volume(), 1.0f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Music on 3.0"}));
}

TEST_F(SettingsButtonsTest, TheVibrationButtonFlipsItsOptionWithoutASound) {
    // The option is added before Construct, because the button reads its state there to choose
    // which objects to show.
    Controller().SetOption<Options::VibrationOption>(std::make_shared<Options::VibrationOption>());
    auto* b = Make<VibrationSettingsButton>("VibrationButton");
    b->button = b->gameObject()->AddComponent<engine::Button>();
    engine::GameObject* on = engine::GameObject::Create("On");
    engine::GameObject* off = engine::GameObject::Create("Off");
    b->enableObjects = {on};
    b->disableObjects = {off};
    b->Construct(Opt<Audio::IUiSoundManager<Audio::SoundType>>(sounds),
                 Opt<Options::IOptionsController>(options));
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    Journal().clear();
    b->button->onClick.Invoke();
    EXPECT_FALSE(options->GetOption<Options::VibrationOption>()->IsActive);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // The button was given a sound manager, so the empty journal shows that it stays silent by its
    // own choice and not for lack of one.
    EXPECT_TRUE(Journal().empty());
}

// Loads the language tables in the constructor, before a test can create a button, since the
// button takes its list of languages from them. The manager gives the language in use, the option
// the one that is saved.
class LanguageButtonTest : public SettingsButtonsTest {
protected:
    LanguageButtonTest() {
        // English, German, Arabic.
        engine().Service<engine::LocalizationManager>().LoadTables(engine::test::TestDataDir() /
                                                                   "localization");
    }
    // Stores the language as given, without checking it against the tables, so a test can start
    // from a name they do not hold. The option has to be in place before Construct looks it up.
    LanguageSettingsButton* Button(const std::string& stored) {
        auto option = std::make_shared<Options::LanguageOption>();
        option->LanguageKey = stored;
        Controller().SetOption<Options::LanguageOption>(option);
        auto* b = Make<LanguageSettingsButton>("LanguageButton");
        b->button = b->gameObject()->AddComponent<engine::Button>();
        b->Construct(Opt<Audio::IUiSoundManager<Audio::SoundType>>(sounds),
                     Opt<Options::IOptionsController>(options));
        return b;
    }
    std::string Stored() { return options->GetOption<Options::LanguageOption>()->LanguageKey; }
    std::string Current() {
        return engine().Service<engine::LocalizationManager>().CurrentLanguage();
    }
};

TEST_F(LanguageButtonTest, AClickCyclesTheLanguagesAndWrapsPastTheLast) {
    LanguageSettingsButton* b = Button("Arabic");
    EXPECT_EQ(b->Languages(), (std::vector<std::string>{"English", "German", "Arabic"}));
    // Arabic is the last of three, at index 2. One click steps past the end to index 0, English,
    // and the next goes to index 1, German.
    EXPECT_EQ(b->LanguageIndex(), 2);
    Journal().clear();
    b->button->onClick.Invoke();
    EXPECT_EQ(b->LanguageIndex(), 0);
    EXPECT_EQ(Stored(), "English");
    EXPECT_EQ(Current(), "English");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"BaseButtonSound"}));
    b->button->onClick.Invoke();
    EXPECT_EQ(Stored(), "German");
    EXPECT_EQ(Current(), "German");
}

TEST_F(LanguageButtonTest, AStoredLanguageNoLongerListedCountsAsTheFirst) {
    LanguageSettingsButton* b = Button("Klingon");
    // The unknown name counts as index 0, so the click moves on to index 1 and stores German.
    // English, the language at index 0, is skipped.
    EXPECT_EQ(b->LanguageIndex(), 0);
    b->button->onClick.Invoke();
    EXPECT_EQ(Stored(), "German");
    EXPECT_EQ(Current(), "German");
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);

    // Enabling again looks the stored language up anew.
    options->GetOption<Options::LanguageOption>()->LanguageKey = "Arabic";
    // The option was changed directly, so the button still holds the old index. Going inactive and
    // active again runs its enable step, which finds Arabic at index 2.
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(b->LanguageIndex(), 2);
}

TEST_F(SettingsButtonsTest, TheLinkButtonOpensItsAddressAndHidesForAnotherLanguage) {
    ::setenv("LANG", "en_US.UTF-8", 1);
    engine::GameObject* go = engine::GameObject::Create("Links");
    // The object stays inactive while its fields are set, because the language check runs when it
    // becomes active. On an active object the check would come before the fields were filled in.
    go->SetActive(false);
    auto* privacy = go->AddComponent<OpenUrlSettingsButton>();
    privacy->button = go->AddComponent<engine::Button>();
    privacy->urlAddress = "https://brawler.example/privacy";
    engine::GameObject* other = engine::GameObject::Create("RussianOnly");
    other->SetActive(false);
    auto* russian = other->AddComponent<OpenUrlSettingsButton>();
    // The other button leaves this field at its default and stays visible, so only a button that
    // names a language is tied to the device's one.
    russian->onlyForLanguage = "Russian";
    go->SetActive(true);
    other->SetActive(true);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(other->activeSelf()) << "a device set to English";

    privacy->Construct(Opt<Audio::IUiSoundManager<Audio::SoundType>>(sounds));
    Journal().clear();
    privacy->button->onClick.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"BaseButtonSound"}));
    EXPECT_EQ(engine().Service<engine::UrlOpener>().requests(),
              (std::vector<std::string>{"https://brawler.example/privacy"}));
}

// Puts the input field and the panel on one object and hands the panel its services. The names
// member is initialised before the constructor body runs, so it is ready for Construct, which
// copies the stored name into the field.
class NameFieldTest : public SettingsButtonsTest {
protected:
    NameFieldTest() {
        engine::GameObject* go = engine::GameObject::Create("NameField");
        field = go->AddComponent<engine::InputField>();
        panel = go->AddComponent<SetPlayerNamePanel>();
        panel->nicknameField = field;
        panel->Construct(engine::Optional<Brawnex::Nicknames::INicknameDatabaseService>(names),
                         Opt<Audio::IUiSoundManager<Audio::SoundType>>(sounds));
    }
    std::shared_ptr<Nicknames> names = std::make_shared<Nicknames>();
    engine::InputField* field = nullptr;
    SetPlayerNamePanel* panel = nullptr;
};

TEST_F(NameFieldTest, AnEditedNameKeepsOnlyAsciiLettersAndDigits) {
    EXPECT_EQ(field->text(), "Player");
    struct Case {
        const char* typed;
        const char* stored;  // and shown
    };
    // The cases share one panel and one store, so their order counts: the last two expect "0s"
    // because the case before them stored it. In "Zoë 7" the two bytes of "ë" and the space are
    // dropped, which leaves "Zo7".
    for (const Case& c : {Case{"Max_Power!99", "MaxPower99"}, Case{"__a", "a"},
                          Case{"Zoë 7", "Zo7"}, Case{"{0}%s'; --", "0s"},
                          Case{"Иван", "0s"},  // nothing left: the stored name again
                          Case{"", "0s"}}) {
        // Cleared for each case, so the size checked below counts the writes of this edit alone.
        names->sets.clear();
        field->SetText(c.typed);
        panel->OnEndEditName();
        EXPECT_EQ(field->text(), c.stored) << c.typed;
        EXPECT_EQ(names->stored, c.stored) << c.typed;
        // Only an empty edit stores nothing; an all-removed one stores the name again.
        EXPECT_EQ(names->sets.size(), std::string(c.typed).empty() ? 0u : 1u) << c.typed;
    }
    // The field's own end-edit event runs the same step; selecting it clicks.
    Journal().clear();
    field->onSelect.Invoke("");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"BaseButtonSound"}));
    // The underscore shows that the event path filters too: "New_1" is stored as "New1".
    field->SetText("New_1");
    field->onEndEdit.Invoke(field->text());
    EXPECT_EQ(names->stored, "New1");
}

// The places are chosen so that progress can be read off: closed is y 0, open is y -100 and the
// gear turns by 90 degrees. At progress p the panel stands at -100 * p and the gear at 90 * p.
class GearPanelTest : public SettingsButtonsTest {
protected:
    GearPanelTest() {
        engine::GameObject* root = engine::GameObject::Create("Options");
        panel = root->AddComponent<OptionsPanelControl>();
        auto place = [&](const char* name, engine::Vector3 at) {
            engine::GameObject* go = engine::GameObject::Create(name);
            go->transform()->SetPosition(at);
            return go->transform();
        };
        panel->closePosition = place("Closed", {0, 0, 0});
        panel->openAndroidPosition = place("Open", {0, -100, 0});
        panel->slidingPanelTransform = place("Sliding", {0, 0, 0});
        // The mask starts away from both places, so finding it at y -100 later proves that the
        // panel moved it.
        panel->maskTransform = place("Mask", {5, 5, 0});
        engine::GameObject* gear = engine::GameObject::Create("Gear");
        panel->gearImageTransform = gear->AddComponent<engine::RectTransform>();
        panel->rotationAngle = 90;
        panel->panelSlidingSpeed = 2;  // half a second a slide
        // Construct comes last because the panel needs its transforms by then; the mask is already
        // at the open place when the first test looks, before any frame has run.
        panel->Construct(Opt<Audio::IUiSoundManager<Audio::SoundType>>(sounds));
    }
    float Y() { return panel->slidingPanelTransform->position().y; }
    float GearZ() {
        return panel->gearImageTransform->transform()->localRotation().eulerAngles().z;
    }
    OptionsPanelControl* panel = nullptr;
};

TEST_F(GearPanelTest, ATapDuringASlideTurnsItBackFromWhereItIs) {
    EXPECT_FLOAT_EQ(panel->maskTransform->position().y, -100) << "the mask at the open place";
    Journal().clear();
    panel->ChangePanelPosition();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"BaseButtonSound"}));
    EXPECT_TRUE(panel->IsOpened());
    // Progress is time multiplied by speed: 0.15 * 2 = 0.3. That puts the panel at -100 * 0.3 =
    // -30 and the gear at 90 * 0.3 = 27.
    panel->SlideStep(0.15f);
    EXPECT_NEAR(panel->SlidingDuration(), 0.3f, 1e-5);
    EXPECT_NEAR(Y(), -30, 1e-3);
    EXPECT_NEAR(GearZ(), 27, 1e-3);

    panel->ChangePanelPosition();  // back, from 0.7 of the closing slide
    EXPECT_FALSE(panel->IsOpened());
    EXPECT_NEAR(panel->SlidingDuration(), 0.7f, 1e-5);
    // A step of no time places the panel from its new progress without moving on. Closing at 0.7
    // is the same spot as opening at 0.3, so both readings must stay as they were.
    panel->SlideStep(0);
    EXPECT_NEAR(Y(), -30, 1e-3) << "no jump";
    EXPECT_NEAR(GearZ(), 27, 1e-3);
    // Progress goes from 0.7 to 0.7 + 0.1 * 2 = 0.9, which leaves a tenth of the way, y -10.
    panel->SlideStep(0.1f);
    EXPECT_NEAR(Y(), -10, 1e-3);
    // One second would add 2 to the 0.9 already done. The slide stops at its end, does not run
    // past the closed place, and sets its progress back to 0 for the next one.
    panel->SlideStep(1.0f);
    EXPECT_NEAR(Y(), 0, 1e-3);
    EXPECT_NEAR(GearZ(), 0, 1e-3);
    EXPECT_FALSE(panel->IsInSlidingProcess());
    EXPECT_EQ(panel->SlidingDuration(), 0);

    // A full opening lands on the open place with the gear turned.
    panel->ChangePanelPosition();
    // Here frames drive the slide instead of direct SlideStep calls, so the panel's own frame work
    // is covered as well.
    RunFrames(40);
    EXPECT_NEAR(Y(), -100, 1e-3);
    EXPECT_NEAR(GearZ(), 90, 1e-3);
}

TEST_F(GearPanelTest, LockingTheMenuClosesAnOpenPanelAtOnce) {
    engine::GameObject* go = engine::GameObject::Create("OptionsPart");
    auto* part = go->AddComponent<OptionsCanvasWindowElement>();
    part->optionsPanel = panel;
    // With the popup switched off, Initialize leaves the gear panel's object active.
    part->isOptionsPopupActive = false;
    part->Initialize();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    panel->ChangePanelPosition();
    // Stops the slide at progress 0.4, y -40, so the lock meets a panel that is both open and
    // moving.
    panel->SlideStep(0.2f);
    // No frame runs between this call and the checks: the lock itself must end the slide and put
    // the panel at y 0.
    part->SetElementsStatus(false);
    EXPECT_FALSE(panel->IsClickable());
    EXPECT_FALSE(panel->IsOpened());
    EXPECT_FALSE(panel->IsInSlidingProcess());
    EXPECT_NEAR(Y(), 0, 1e-3);
    part->SetElementsStatus(true);
    EXPECT_TRUE(panel->IsClickable());
}

}  // namespace
}  // namespace Brawnex::UI::test
