/*
 * Drives toggles, a slider, a scroll view, an input field and dropdowns on a live canvas, through
 * their setters and through queued touches, text and keys. Queued input is handled when a frame
 * runs, so each check on it follows a call to Frame(), directly or through Touch() and Tap().
 * Listeners append to local vectors, which shows both what was reported and in what order; the
 * setters ending in WithoutNotify change state without adding to them. Steps build on the state
 * left by earlier ones, so moving or dropping one changes the numbers expected later.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/engine/UiTestSupport.h"

namespace engine::test {
namespace {

class UiControls : public UiFixture {
protected:
    // Touches reach the controls through an EventSystem, so one exists before a test body runs,
    // next to the canvas that MakeControl() builds under.
    UiControls() {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas_ = MakeCanvas("Hud");
    }

    /// A control T on an image at `position` (lower left) of `size`.
    template <class T>
    T* MakeControl(const std::string& name, Vector2 position, Vector2 size = {100, 100}) {
        // Anchors and pivot at zero make canvas positions match the touch points used below: a
        // control at x = 200 with the default width covers 200 to 300, so a tap at 250 hits its
        // middle.
        RectTransform* rt = MakeRect(name, canvas_, {0, 0}, {0, 0}, {0, 0}, position, size);
        // The image gives the rectangle a graphic that pointers can hit.
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->AddComponent<T>();
    }

    // Queues one phase and runs the frame that handles it. The finger id stays the same from Began
    // to Ended and then goes up, so the next gesture counts as a new finger.
    void Touch(TouchPhase phase, Vector2 at) {
        InputSystem::QueueTouch(finger_, phase, at);
        Frame();
        if (phase == TouchPhase::Ended) ++finger_;
    }
    // Takes two frames, so the press and the release are handled one after the other.
    void Tap(Vector2 at) {
        Touch(TouchPhase::Began, at);
        Touch(TouchPhase::Ended, at);
    }

    Canvas* canvas_;
    int finger_ = 0;
};

TEST_F(UiControls, ToggleGroupKeepsOneOn) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* t = MakeControl<Toggle>("T" + std::to_string(i), {i * 200.0f, 0});
        // T0 is on before it joins the group, and the listener comes after both calls, so setup
        // leaves nothing in the record.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        // The index is captured by value because the loop variable is gone by the time a toggle
        // reports.
        t->onValueChanged.AddListener([&changes, i](bool on) {
            changes.push_back("T" + std::to_string(i) + (on ? "=on" : "=off"));
        });
        toggles.push_back(t);
    }
    Tap({250, 50});
    // The toggle that loses its place reports before the one that was tapped.
    EXPECT_EQ(changes, (std::vector<std::string>{"T0=off", "T1=on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
    changes.clear();

    Tap({250, 50});  // the last one on cannot switch off
    EXPECT_TRUE(toggles[1]->isOn());
    // Switching T2 on silently still makes the group switch T1 off, and T1 reports nothing either.
    // The single entry checked next comes from the refused tap, which reported T1 as still on.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"T1=on"}));  // the refused switch-off
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);

    // With switching off allowed, the last active toggle can go off and leave the group with none
    // on.
    group->SetAllowSwitchOff(true);
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiControls, SliderClampsRoundsAndFollowsTheFinger) {
    // The track runs from x = 100 to 1100, so with a maximum of 10 each whole value is 100 units
    // wide.
    auto* slider = MakeControl<Slider>("Volume", {100, 100}, {1000, 40});
    // Both areas stretch over the whole slider with no inset, so a fraction of the track is the
    // same fraction of the area.
    RectTransform* fillArea =
        MakeRect("Fill Area", slider, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
    RectTransform* fill = MakeRect("Fill", fillArea, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
    RectTransform* handleArea =
        MakeRect("Handle Area", slider, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
    RectTransform* handle =
        MakeRect("Handle", handleArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {20, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    // Added after the range and rounding are set, so the record starts with the first SetValue().
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // 3.4 rounds to 3 and -5 is clamped to 0; the silent 7 moves the visuals but is missing from
    // the record.
    slider->SetValue(3.4f);
    slider->SetValue(-5);
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(values, (std::vector<float>{3, 0}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
    // 7 of 10 puts the fill's right edge and the handle at 0.7 of their areas. The slider moves
    // anchors, so both follow when the track is resized.
    EXPECT_EQ(fill->anchorMax(), Vector2(0.7f, 1));
    EXPECT_EQ(handle->anchorMin(), Vector2(0.7f, 0));
    values.clear();

    // Press at 25 % of the track, drag to 90 %.
    Touch(TouchPhase::Began, {100 + 250, 120});
    Touch(TouchPhase::Moved, {100 + 900, 130});
    Touch(TouchPhase::Ended, {100 + 900, 130});
    // The press at 250 of 1000 gives 2.5, which rounds to 3, and the drag to 900 gives 9. The
    // release at the same point adds no third entry.
    EXPECT_EQ(values, (std::vector<float>{3, 9}));
    EXPECT_FLOAT_EQ(slider->value(), 9.0f);
}

TEST_F(UiControls, ScrollRectPositionsInertiaAndElasticReturn) {
    RectTransform* view = MakeRect("View", canvas_, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Content 1200 high, hung from the top of a 400 high view, can travel 800: y = 0 shows the top
    // and y = 800 the bottom.
    RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1200});
    scroll->SetContent(content);
    scroll->horizontal = false;
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top

    // Normalized positions count from the bottom, opposite to the content's y: 0 gives 800 and 0.5
    // gives 400.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 1e-3f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 1e-3f);

    // Drag up 50 units past the dead zone, release: the content keeps going.
    Touch(TouchPhase::Began, {200, 200});
    Touch(TouchPhase::Moved, {200, 250});
    Touch(TouchPhase::Moved, {200, 300});
    // The first move starts the drag without shifting the content; the second adds its 50 units to
    // 400. The finger went 100 in all.
    EXPECT_NEAR(content->anchoredPosition().y, 450.0f, 1e-3f);
    Touch(TouchPhase::Ended, {200, 300});
    // Read after the release frame, in which inertia has already carried the content past 450.
    const float released = content->anchoredPosition().y;
    EXPECT_GT(released, 450.0f);
    EXPECT_GT(scroll->velocity().y, 0.0f);
    // Clears the speed left by the drag, so the next frame must leave the content where it is.
    scroll->StopMovement();
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, released);

    // Pulled past the end, it springs back and settles.
    std::vector<Vector2> reported;
    scroll->onValueChanged.AddListener([&](Vector2 p) { reported.push_back(p); });
    // Puts the content 100 past its end at 800 without a drag, so the elastic pull alone brings it
    // back.
    content->SetAnchoredPosition({0, 900});
    RunFrames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 0.5f);
    // An exact zero shows that the spring comes to rest and does not creep on with a tiny speed.
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0.0f, 1e-3f);
}

TEST_F(UiControls, InputFieldTypesWithinTheLimitAndReportsEdits) {
    auto* field = MakeControl<InputField>("Name", {100, 100}, {400, 60});
    Text* label = Make<Text>("Text", field);
    Text* placeholder = Make<Text>("Placeholder", field);
    placeholder->SetText("Your name");
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    // The limit counts characters and not bytes: "héllo" takes six bytes in UTF-8 and still fits.
    field->SetCharacterLimit(5);
    std::vector<std::string> events;
    field->onValueChanged.AddListener(
        [&](const std::string& t) { events.push_back("change:" + t); });
    field->onEndEdit.AddListener([&](const std::string& t) { events.push_back("end:" + t); });
    field->onSelect.AddListener([&](const std::string& t) { events.push_back("select:" + t); });
    EXPECT_TRUE(placeholder->enabled());

    // The limit cuts text set from code too, here to its first five letters.
    field->SetTextWithoutNotify("abcdefg");
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(label->text(), "abcde");
    EXPECT_FALSE(placeholder->enabled());
    // SetText() notifies, so the record is cleared before the typing starts.
    field->SetText("");
    EXPECT_TRUE(placeholder->enabled());
    events.clear();

    Tap({150, 120});
    EXPECT_TRUE(field->isFocused());
    // The whole string arrives in one frame, is cut at the limit and is reported as one change.
    InputSystem::QueueText("héllo world");
    Frame();
    EXPECT_EQ(field->text(), "héllo");
    InputSystem::QueueKey(Key::Backspace, true);
    Frame();
    InputSystem::QueueKey(Key::Backspace, false);
    // Enter ends the edit and drops the focus; the end event carries the text after Backspace.
    InputSystem::QueueKey(Key::Enter, true);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(events,
              (std::vector<std::string>{"select:", "change:héllo", "change:héll", "end:héll"}));
    InputSystem::QueueKey(Key::Enter, false);
    events.clear();

    // Escape gives the text back.
    Tap({150, 120});
    // The fifth character fits the limit, so Escape has a real edit to undo. The text goes back to
    // what it was at the tap, and the end event reports that text.
    InputSystem::QueueText("!");
    Frame();
    InputSystem::QueueKey(Key::Escape, true);
    Frame();
    EXPECT_EQ(field->text(), "héll");
    EXPECT_TRUE(field->wasCanceled());
    EXPECT_EQ(events.back(), "end:héll");
}

TEST_F(UiControls, DropdownShowsAndReportsTheChoice) {
    auto* dropdown = MakeControl<Dropdown>("Difficulty", {100, 100}, {300, 60});
    Text* caption = Make<Text>("Label", dropdown);
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions(std::vector<std::string>{"Easy", "Normal", "Hard"});
    EXPECT_EQ(caption->text(), "Easy");
    std::vector<int> values;
    dropdown->onValueChanged.AddListener([&](int v) { values.push_back(v); });

    dropdown->SetValue(2);
    dropdown->SetValue(9);  // clamped to the last option: no change
    // The caption follows the silent change although no listener hears of it.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(caption->text(), "Normal");
    // The tap expands the dropdown even though this test sets no template.
    Tap({150, 120});
    EXPECT_TRUE(dropdown->IsExpanded());
    // With no options left, the value falls back to 0 and the caption is emptied.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
}

TEST_F(UiControls, ADropdownListOpensOverItsMaskAndABlockerThatClosesIt) {
    RegisterUiComponents();  // the list is a copy of its template
    // The dropdown fills a masked strip; its list hangs below the strip.
    RectTransform* strip = MakeRect("Strip", canvas_, {0, 0}, {0, 0}, {0, 0}, {100, 1000}, {400, 100});
    strip->gameObject()->AddComponent<Image>();
    strip->gameObject()->AddComponent<Mask>();
    auto* dropdown = Make<Dropdown>("Arena", strip);
    dropdown->gameObject()->AddComponent<Image>();
    dropdown->SetTargetGraphic(dropdown->GetComponent<Image>());
    // Anchored to the dropdown's bottom edge with its pivot on top, the list spans y = 700 to
    // 1000, all of it below the masked strip at 1000 to 1100.
    RectTransform* list = MakeRect("Template", dropdown, {0, 0}, {1, 0}, {0.5f, 1}, {}, {0, 300});
    list->gameObject()->AddComponent<Image>();
    RectTransform* content = MakeRect("Content", list, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 100});
    // Items are 100 high, so the three options lie at 900 to 1000, 800 to 900 and 700 to 800.
    RectTransform* itemRect = MakeRect("Item", content, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 100});
    itemRect->gameObject()->AddComponent<Image>();
    auto* toggle = itemRect->gameObject()->AddComponent<Toggle>();
    auto* item = itemRect->gameObject()->AddComponent<DropdownItem>();
    item->SetToggle(toggle);
    item->SetText(Make<Text>("Label", itemRect));
    list->gameObject()->SetActive(false);
    dropdown->SetTemplate(list);
    dropdown->AddOptions(std::vector<std::string>{"Factory", "Laboratory", "Rooftop"});
    std::vector<int> values;
    dropdown->onValueChanged.AddListener([&](int v) { values.push_back(v); });

    Tap({300, 1050});
    GameObject* shown = dropdown->dropdownList();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform()->parent(), dropdown->transform());
    const auto items = shown->GetComponentsInChildren<DropdownItem>();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->text()->text(), "Rooftop");
    // The item of the current value, 0, opens switched on.
    EXPECT_TRUE(items[0]->toggle()->isOn());
    EXPECT_FALSE(items[1]->toggle()->isOn());
    // The list sorts on its own canvas, above the blocker that covers the screen.
    EXPECT_TRUE(shown->GetComponent<Canvas>()->overrideSorting());
    // The blocker goes in as the canvas's first child, ahead of the strip made earlier.
    GameObject* blocker = canvas_->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(blocker->name(), "Blocker");

    // Outside the strip's mask, the list still takes the tap.
    Tap({300, 750});
    // A tap at y = 750 falls on the third item, index 2, and choosing it also closes the list.
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_FALSE(dropdown->IsExpanded());
    Frame();
    EXPECT_EQ(dropdown->transform()->childCount(), 1);  // the template only

    // A tap beside the list hits the blocker, which closes it.
    Tap({300, 1050});
    ASSERT_TRUE(dropdown->IsExpanded());
    // This point lies outside both strip and list; closing this way keeps the value and reports
    // nothing.
    Tap({900, 300});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(values, (std::vector<int>{2}));
}

}  // namespace
}  // namespace engine::test
