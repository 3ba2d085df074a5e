// The developer panel as the bootstrap launches it from its template: its
// sections, tabs and settings, the opening gesture, the section errors and the
// fallbacks of widgets placed without a section.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/panel/AnchorResizeHandle.h"
#include "devtools/panel/TabControl.h"
#include "devtools/panel/widgets/ButtonWidget.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "tests/devtools/DevPanelFixture.h"

namespace Orvello::DevPanel::test {
namespace {

using engine::Key;
constexpr auto Error = engine::LogLevel::Error;
constexpr auto Warning = engine::LogLevel::Warning;

// Adds nothing to DevPanelFixture. Launching is left to each test, because some change Settings()
// first or build the panel object by hand.
class DevMenuPanel : public DevPanelFixture {};

// Takes the names in the map's own iteration order, without sorting, so comparing the result with
// a list also checks the order of the sections.
std::vector<std::string> SectionNames(const DevMenu& menu) {
    std::vector<std::string> names;
    for (const auto& [name, section] : menu.sectionsMap) names.push_back(name);
    return names;
}

TEST_F(DevMenuPanel, LaunchRegistersTheSectionsAndLeavesThePanelClosed) {
    // Without the test section the map holds the seven names below. A plain Launch(), as in the
    // later tests, gives eight, with Tests in first place.
    DevMenu* menu = Launch(/*testSection=*/false);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(SectionNames(*menu),
              (std::vector<std::string>{"Common", "Gameplay", "GameSettings", "Roulette", "Skins",
                                        "Logs", "Analytics"}));
    EXPECT_FALSE(menu->IsMenuShown());
    // The dropdown tests expect an open list to sort at 31001, one above this, so the two numbers
    // have to change together.
    EXPECT_EQ(menu->selfCanvas->sortingOrder(), 31000);
    EXPECT_TRUE(menu->selfCanvas->overrideSorting());
    EXPECT_EQ(menu->background->color(), Settings().backgroundColor);
    EXPECT_EQ(menu->topPanel->color(), Settings().topPanelColor);

    // One tab and one page per section; the first is selected and named.
    const TabControl& tabs = *menu->tabControl;
    // An assertion rather than an expectation, since the lines below index the buttons and pages
    // directly and would read past the end of a shorter list.
    ASSERT_EQ(tabs.tabsButtons.size(), 7u);
    EXPECT_EQ(tabs.SelectedIndex(), 0);
    EXPECT_EQ(tabs.headerText->text(), "Common");
    EXPECT_EQ(tabs.tabsButtons[1]->caption->text(), "Gameplay");
    // The selected tab's button is the one that cannot be pressed; the highlight object marks it
    // instead.
    EXPECT_FALSE(tabs.tabsButtons[0]->interactable());
    EXPECT_TRUE(tabs.tabsButtons[0]->selectedObject->activeSelf());
    EXPECT_TRUE(tabs.tabs[0]->gameObject()->activeSelf());
    EXPECT_FALSE(tabs.tabs[1]->gameObject()->activeSelf());
    for (const auto& [name, section] : menu->sectionsMap) EXPECT_TRUE(section->Container) << name;

    // A tab's click shows its page; an index past the tabs changes nothing.
    menu->tabControl->tabsButtons[3]->onClick.Invoke();
    // Tabs follow the order of the sections: Common 0, Gameplay 1, GameSettings 2, Roulette 3.
    EXPECT_EQ(tabs.headerText->text(), "Roulette");
    EXPECT_TRUE(tabs.tabs[3]->gameObject()->activeSelf());
    EXPECT_FALSE(tabs.tabs[0]->gameObject()->activeSelf());
    // Seven tabs have indexes 0 to 6, so 7 is the first index out of range. Tab 3 has to stay
    // selected.
    menu->tabControl->Select(7);
    EXPECT_EQ(tabs.SelectedIndex(), 3);
    EXPECT_EQ(tabs.headerText->text(), "Roulette");

    // Checked last so that it covers the ignored index too: Select(7) must not log an error
    // either.
    EXPECT_EQ(log().Count(Error), 0u);
}

TEST_F(DevMenuPanel, AnEmptyPanelObjectDoesNothingAtLaunch) {
    engine::GameObject* go = engine::GameObject::Create("DevMenu");
    DevMenu* menu = go->AddComponent<DevMenu>();
    // The hand-made panel is already in the scene when the instances are created, and it has had
    // nothing filled in from the template.
    Module::General::SelfInstancingMono::CreateInstances();
    RunFrames(2);
    EXPECT_TRUE(menu->sectionsMap.empty());
    EXPECT_FALSE(menu->Behaviours());
    // Four fingers open a launched panel when touches are on (the FourFingers case below). Here
    // the same gesture has to be ignored.
    Fingers(4, true);
    RunFrames(1);
    EXPECT_FALSE(menu->IsMenuShown());
}

// The opening gesture, tried each frame: keys held (the classic key state, or
// the keyboard device), or enough fingers on the screen.
struct GestureCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits
    // only.
    const char* name;
    bool legacyKeys;
    // Goes to pressedLegacyInputKeys. The test sets no separate list for the keyboard device.
    std::vector<Key> legacyList;
    bool newKeys;
    bool touches;
    std::vector<Key> held;
    int fingers;
    bool opens;
};

// Joins the panel fixture with gtest's parameter interface, so one test body can use both Launch()
// and GetParam().
class DevMenuGesture : public DevPanelFixture, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(DevMenuGesture, OpensThePanelOnlyWhenTheGestureHolds) {
    const GestureCase& c = GetParam();
    // Every setting is written before Launch, so the outcome does not depend on whether the panel
    // reads them once or on each frame.
    Settings().useLegacyInputKeys = c.legacyKeys;
    Settings().pressedLegacyInputKeys = c.legacyList;
    Settings().useNewInputSystemKeys = c.newKeys;
    Settings().useTouches = c.touches;
    DevMenu* menu = Launch();
    ASSERT_NE(menu, nullptr);
    // A panel that was open before any input would make the cases that expect it open pass without
    // testing the gesture.
    ASSERT_FALSE(menu->IsMenuShown());
    Keys(c.held, true);
    Fingers(c.fingers, true);
    // One frame is enough, because the gesture is a state tried each frame and not a press that
    // has to be followed over time.
    RunFrames(1);
    EXPECT_EQ(menu->IsMenuShown(), c.opens);
    // Letting go leaves it as it is; it closes only through the panel.
    Keys(c.held, false);
    Fingers(c.fingers, false);
    RunFrames(2);
    EXPECT_EQ(menu->IsMenuShown(), c.opens);
}

// Three fingers against four fix the threshold. The key cases leave touches on but put no finger
// down, so only the keys can open the panel there. Each key route has a case with one of its two
// keys missing, and QEAndMoreKeys shows that further held keys do no harm.
INSTANTIATE_TEST_SUITE_P(
    Table, DevMenuGesture,
    ::testing::Values(
        GestureCase{"ThreeFingers", false, {Key::Q, Key::E}, false, true, {}, 3, false},
        GestureCase{"FourFingers", false, {Key::Q, Key::E}, false, true, {}, 4, true},
        GestureCase{"FiveFingers", false, {Key::Q, Key::E}, false, true, {}, 5, true},
        GestureCase{"FingersWithTouchesOff", false, {Key::Q, Key::E}, false, false, {}, 4, false},
        GestureCase{"QAndEWithKeysOff", false, {Key::Q, Key::E}, false, true, {Key::Q, Key::E},
                    0, false},
        GestureCase{"QAndELegacy", true, {Key::Q, Key::E}, false, true, {Key::Q, Key::E}, 0,
                    true},
        GestureCase{"OnlyQLegacy", true, {Key::Q, Key::E}, false, true, {Key::Q}, 0, false},
        GestureCase{"OnlyEKeyboard", false, {Key::Q, Key::E}, true, true, {Key::E}, 0, false},
        GestureCase{"QAndEKeyboard", false, {Key::Q, Key::E}, true, true, {Key::Q, Key::E}, 0,
                    true},
        GestureCase{"QEAndMoreKeys", true, {Key::Q, Key::E}, false, true,
                    {Key::W, Key::Q, Key::E}, 0, true}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return info.param.name; });

TEST_F(DevMenuPanel, AnEmptyKeyListOpensThePanelOnEveryFrame) {
    Settings().useLegacyInputKeys = true;
    // With no key listed there is none that is not held, so the condition "all listed keys are
    // held" is true without any input.
    Settings().pressedLegacyInputKeys.clear();
    DevMenu* menu = Launch();
    // Already open when Launch returns, without a frame run by the test itself.
    EXPECT_TRUE(menu->IsMenuShown());
    menu->closeButton->onClick.Invoke();
    EXPECT_FALSE(menu->IsMenuShown());
    // The close button works, but only until the next frame tries the gesture again.
    RunFrames(1);
    EXPECT_TRUE(menu->IsMenuShown());
}

TEST_F(DevMenuPanel, TheCloseButtonAndSwitchMenuStateClose) {
    DevMenu* menu = Launch();
    menu->SwitchMenuState(true);
    EXPECT_TRUE(menu->IsMenuShown());
    menu->closeButton->onClick.Invoke();
    EXPECT_FALSE(menu->IsMenuShown());
    // Opened again so that the next close starts from a shown panel; otherwise the last check
    // would pass on the state the button left.
    menu->SwitchMenuState(true);
    menu->SwitchMenuState(false);
    EXPECT_FALSE(menu->IsMenuShown());
}

TEST_F(DevMenuPanel, GroupsNameRegisteredSectionsOnly) {
    DevMenu* menu = Launch();
    menu->BeginGroup(kTests);
    // An unknown name after an unfinished group leaves the earlier section.
    menu->BeginGroup("Cheats");
    EXPECT_TRUE(log().Contains(Error, "Section with name <b>Cheats</b> does not exists!"));
    // Creating a widget shows which section is current: after the refused name it still lands in
    // Tests.
    ButtonWidget* button = ButtonWidget::Create(*menu, "Win");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->RootSection(), menu->FindSection(kTests));
    // One EndGroup is enough after two BeginGroup calls, since the refused one opened nothing. The
    // next call then has no group to end.
    menu->EndGroup();
    EXPECT_EQ(menu->CurrentSection(), nullptr);
    menu->EndGroup();
    EXPECT_TRUE(log().Contains(Error, "Attempt to end group without BeginGroup!"));

    // A second section of a name and a second page of a section are refused.
    auto twin = std::make_shared<Section>();
    twin->name = "Skins";
    menu->AddSection(twin);
    EXPECT_TRUE(log().Contains(Error, "View with name <b>Skins</b> already exists!"));
    // The seven sections of a launch plus Tests; the twin has not been added.
    EXPECT_EQ(menu->sectionsMap.size(), 8u);
    Section* skins = menu->FindSection("Skins");
    // Kept so the last line can tell by address that the page was not replaced. The page offered
    // next is a real one from Logs, so a replacement would show.
    engine::ScrollRect* page = skins->Container.get();
    skins->SetSectionContainer(menu->FindSection("Logs")->Container.get());
    EXPECT_TRUE(log().Contains(Error, "Section Skins already contains Container!"));
    EXPECT_EQ(skins->Container.get(), page);
}

TEST_F(DevMenuPanel, AWidgetWithoutSectionLandsInTheFirstSectionEachTime) {
    DevMenu* menu = Launch();
    // Two rounds, because a fallback that left Tests as the current section would log no error the
    // second time. The index also has to grow from 0 to 1, as each stray widget is appended.
    for (int i = 0; i < 2; ++i) {
        // Without this the second round would find the messages of the first.
        log().Clear();
        ButtonWidget* button = nullptr;
        EXPECT_TRUE(menu->TryAddWidget(button, "Stray"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->RootSection(), menu->FindSection(kTests));
        EXPECT_EQ(button->IndexInSection(), i);
        EXPECT_TRUE(log().Contains(Error, "Attempt to create ButtonWidget without section!"));
        EXPECT_TRUE(log().Contains(Warning, "New widget was placed in the \"Tests\" section."));
        EXPECT_EQ(menu->CurrentSection(), nullptr);
    }
}

TEST_F(DevMenuPanel, WithoutSectionsNoWidgetIsMade) {
    DevMenu* menu = Launch();
    // Takes away the first section, which is where a widget without a section would otherwise
    // land.
    menu->sectionsMap.clear();
    ButtonWidget* button = nullptr;
    EXPECT_FALSE(menu->TryAddWidget(button, "Nowhere"));
    EXPECT_EQ(button, nullptr);
    // Create reports the failure by returning null, so a caller has to check the result where
    // sections may be absent.
    EXPECT_EQ(ButtonWidget::Create(*menu, "Nowhere"), nullptr);
}

TEST_F(DevMenuPanel, TheResizeHandleMovesThePanelsLowerEdgeWithThePointer) {
    DevMenu* menu = Launch();
    menu->SwitchMenuState(true);
    auto* handle = menu->GetComponentInChildren<AnchorResizeHandle>(true);
    ASSERT_NE(handle, nullptr);
    // This is the rect the handle resizes, not the handle's own, which is fetched with
    // GetComponent further down.
    engine::RectTransform* panel = handle->rectTransform.get();
    ASSERT_EQ(panel, menu->tabControl->GetComponent<engine::RectTransform>());
    // The handle takes the drags unseen; its copy beside the panel shows it.
    engine::RectTransform* shown = handle->targetGraphicsRectTransform.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(handle->GetComponent<engine::Image>()->color(), engine::Color::clear());
    // The copy must not catch the pointer, or it could take the drags meant for the invisible
    // handle.
    EXPECT_FALSE(shown->GetComponent<engine::Image>()->raycastTarget());
    EXPECT_EQ(shown->transform()->parent(), menu->menuVisualRoot->transform());

    engine::PointerEventData drag;
    // The anchor is the pointer's height as a share of a screen 720 high: 360 / 720 = 0.5 and 72 /
    // 720 = 0.1. 710 would give about 0.986 and is held at 0.95, so the panel cannot be shrunk to
    // nothing; -20 is held at 0.
    for (const auto& [pointerY, anchorY] : {std::pair{360.0f, 0.5f}, std::pair{710.0f, 0.95f},
                                           std::pair{-20.0f, 0.0f}, std::pair{72.0f, 0.1f}}) {
        drag.position = {640.0f, pointerY};
        handle->OnDrag(drag);
        EXPECT_FLOAT_EQ(panel->anchorMin().y, anchorY) << "pointer at " << pointerY;
        // Only the lower edge may move; the left and upper anchors keep their values whatever the
        // pointer's position.
        EXPECT_FLOAT_EQ(panel->anchorMin().x, 0.0f);
        EXPECT_FLOAT_EQ(panel->anchorMax().y, 1.0f);
    }
    // Gives the visible copy a frame to take over the handle's new place before the two are
    // compared.
    RunFrames(1);
    EXPECT_FLOAT_EQ(shown->transform()->position().y, handle->transform()->position().y);
    EXPECT_FLOAT_EQ(shown->rect().width, handle->GetComponent<engine::RectTransform>()->rect().width);
}

}  // namespace
}  // namespace Orvello::DevPanel::test
