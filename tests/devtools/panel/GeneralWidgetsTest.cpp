// The general widgets as sections make them: what Create applies and when the
// callbacks run, the slider texts, the switch's arrows, the colour field's
// alpha, the separator as a spacer, and the inputs' end-of-edit event.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devtools/panel/widgets/ButtonWidget.h"
#include "devtools/panel/widgets/ColorWidget.h"
#include "devtools/panel/widgets/InputWidget.h"
#include "devtools/panel/widgets/SeparatorWidget.h"
#include "devtools/panel/widgets/SliderIntWidget.h"
#include "devtools/panel/widgets/SliderWidget.h"
#include "devtools/panel/widgets/SwitchWidget.h"
#include "devtools/panel/widgets/TextFieldWidget.h"
#include "devtools/panel/widgets/TumblerWidget.h"
#include "engine/ui/LayoutElement.h"
#include "tests/devtools/DevPanelFixture.h"

namespace Orvello::DevPanel::test {
namespace {

// Starts each test with a launched panel and the Tests group open, so that Create has a section to
// put widgets in. The panel is not shown; the tests invoke the widgets' events and setters
// directly instead of tapping.
class GeneralWidgets : public DevPanelFixture {
protected:
    GeneralWidgets() {
        menu_ = Launch();
        // Left open for the whole test body. Without it every Create would log an error and fall
        // back to the first section.
        menu_->BeginGroup(kTests);
    }
    DevMenu& Menu() { return *menu_; }

private:
    DevMenu* menu_ = nullptr;
};

TEST_F(GeneralWidgets, AButtonShowsItsCaptionAndReportsClicks) {
    int clicks = 0;
    // The second argument is the widget's name and the third its caption.
    ButtonWidget* button = ButtonWidget::Create(Menu(), "Clear", "Clear all", [&] { ++clicks; });
    EXPECT_EQ(button->Caption(), "Clear all");
    button->button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    button->SetButtonColor(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(button->ButtonColor(), engine::Color(1, 0, 0, 1));
    // Without a caption the button reads "Button"; the name "Default" is not used in its place.
    EXPECT_EQ(ButtonWidget::Create(Menu(), "Default")->Caption(), "Button");
}

TEST_F(GeneralWidgets, ATumblerReportsEveryWriteButNotItsStartValue) {
    std::vector<bool> changes;
    TumblerWidget* tumbler =
        TumblerWidget::Create(Menu(), "Floating:", true, [&](bool v) { changes.push_back(v); });
    EXPECT_TRUE(tumbler->Value());
    EXPECT_TRUE(tumbler->indicatorOn->gameObject()->activeSelf());
    EXPECT_FALSE(tumbler->indicatorOff->gameObject()->activeSelf());
    // Create applies the start value without calling the callback, although the callback is passed
    // in the same call.
    EXPECT_TRUE(changes.empty());
    // Writing the value it already has is reported as well, so a listener cannot take a call to
    // mean that something changed.
    tumbler->SetValue(true);
    tumbler->SetValue(true);
    tumbler->button->onClick.Invoke();  // a click toggles
    tumbler->SetValueWithoutNotify(true);
    // Two writes of true, then the click that turns it to false. The silent set back to true is
    // missing here but still moves the indicator, as the next line checks.
    EXPECT_EQ(changes, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(tumbler->indicatorOn->gameObject()->activeSelf());
}

TEST_F(GeneralWidgets, TheDecimalSliderShowsTwoDecimalsAfterAChangeAndOneAfterASilentSet) {
    std::vector<float> changes;
    SliderWidget* size =
        SliderWidget::Create(Menu(), "Size", 0.1f, 2.5f, 1.0f, [&](float v) { changes.push_back(v); });
    // The limits are shown with one decimal, unlike the value, which starts with two.
    EXPECT_EQ(size->minValue->text(), "0.1");
    EXPECT_EQ(size->maxValue->text(), "2.5");
    EXPECT_EQ(size->sliderValue->text(), "1.00");
    EXPECT_FLOAT_EQ(size->Value(), 1.0f);
    EXPECT_TRUE(changes.empty());

    // 3.0 is above the maximum, so both the value and its text stop at 2.5; the text is made from
    // the limited value.
    size->SetValueWithoutNotify(3.0f);
    EXPECT_EQ(size->sliderValue->text(), "2.5");
    EXPECT_FLOAT_EQ(size->Value(), 2.5f);
    size->SetValueWithoutNotify(1.25f);
    // The half is rounded up. 1.25 is exact in binary, so a printf with %.1f would usually round
    // to even and give 1.2; a change of formatting would show here.
    EXPECT_EQ(size->sliderValue->text(), "1.3");
    EXPECT_TRUE(changes.empty());

    size->slider->SetValue(0.456f);  // as a drag does
    EXPECT_EQ(size->sliderValue->text(), "0.46");
    ASSERT_EQ(changes.size(), 1u);
    // The callback gets the slider's own value, not the 0.46 of the text.
    EXPECT_FLOAT_EQ(changes[0], 0.456f);

    // A fresh slider sits at its minimum with the default range.
    SliderWidget* plain = Menu().AddWidget<SliderWidget>("Plain");
    EXPECT_FLOAT_EQ(plain->Value(), 0.0f);
    EXPECT_EQ(plain->sliderValue->text(), "0.00");
}

TEST_F(GeneralWidgets, TheWholeNumberSliderTruncates) {
    std::vector<int> changes;
    SliderIntWidget* count =
        SliderIntWidget::Create(Menu(), "Count", 0, 5, 2, [&](int v) { changes.push_back(v); });
    EXPECT_EQ(count->minValue->text(), "0");
    EXPECT_EQ(count->maxValue->text(), "5");
    EXPECT_EQ(count->sliderValue->text(), "2");
    // Above the range, so it is held at the maximum of 5 and, being silent, leaves no entry in
    // changes.
    count->SetValueWithoutNotify(7);
    EXPECT_EQ(count->sliderValue->text(), "5");
    EXPECT_EQ(count->Value(), 5);
    // The inner slider takes a fraction. Text, value and callback all have to give 3, where
    // rounding would give 4.
    count->slider->SetValue(3.7f);
    EXPECT_EQ(count->sliderValue->text(), "3");
    EXPECT_EQ(count->Value(), 3);
    EXPECT_EQ(changes, (std::vector<int>{3}));
    // With no range or value given, the slider stands at 100.
    EXPECT_EQ(SliderIntWidget::Create(Menu(), "Default")->Value(), 100);
}

// The switch's arrows from a position: left wraps to the last option, right to
// the first; with nothing selected right gives the first and left the last.
struct ArrowCase {
    const char* name;
    // The index selected before the arrow is pressed. -1 stands for no selection, and 7 lies past
    // the three options.
    int start;
    bool right;
    int expected;
};

// Derives from GeneralWidgets and so inherits its launched panel and open group.
class SwitchArrows : public GeneralWidgets, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(SwitchArrows, StepThroughTheOptions) {
    const ArrowCase& c = GetParam();
    // Holds copies, since the callback only gets a reference to the option. An option is an
    // optional string, empty when nothing is selected.
    std::vector<std::pair<int, SwitchWidget::Option>> changes;
    SwitchWidget* sw = SwitchWidget::Create(
        Menu(), "Option", [&](int i, const SwitchWidget::Option& o) { changes.emplace_back(i, o); },
        nullptr, {"A", "B", "C"});
    // A new switch has nothing selected, so -1 needs no call. The silent variant keeps this step
    // out of changes, which must end up with the arrow's report alone.
    if (c.start != -1) sw->SelectWithoutNotify(c.start);
    (c.right ? sw->rightButton : sw->leftButton)->onClick.Invoke();
    EXPECT_EQ(sw->SelectedIndex(), c.expected);
    // Turns the index into the option's letter: 2 gives 'A' + 2, which is "C".
    const std::string expectedText = std::string(1, static_cast<char>('A' + c.expected));
    EXPECT_EQ(sw->selectedText->text(), expectedText);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, c.expected);
    EXPECT_EQ(changes[0].second, expectedText);
}

// A start of 7 has to act like no selection: right gives 0 and left gives 2. Plain wrapping would
// fail here, as (7 + 1) % 3 is 2 and (7 - 1) % 3 is 0.
INSTANTIATE_TEST_SUITE_P(Table, SwitchArrows,
                         ::testing::Values(ArrowCase{"NothingRight", -1, true, 0},
                                           ArrowCase{"NothingLeft", -1, false, 2},
                                           ArrowCase{"LastRight", 2, true, 0},
                                           ArrowCase{"FirstLeft", 0, false, 2},
                                           ArrowCase{"MiddleRight", 1, true, 2},
                                           ArrowCase{"MiddleLeft", 1, false, 0},
                                           ArrowCase{"PastTheEndRight", 7, true, 0},
                                           ArrowCase{"PastTheEndLeft", 7, false, 2}),
                         [](const ::testing::TestParamInfo<ArrowCase>& info) {
                             return info.param.name;
                         });

TEST_F(GeneralWidgets, ASwitchRaisesItsEventsInOrderAndUnknownValuesSelectNothing) {
    SwitchWidget* sw = SwitchWidget::Create(Menu(), "Option");
    EXPECT_EQ(sw->SelectedValue(), std::nullopt);
    EXPECT_EQ(sw->selectedText->text(), "");
    sw->SetOptions({"Easy", "Hard"});
    std::vector<std::string> order;
    // OnChanged, OnValueChanged and OnIndexChanged are separate events that write to one list, so
    // the list shows the order in which the widget raises them.
    sw->OnChanged.Subscribe([&](int i, const SwitchWidget::Option& o) {
        order.push_back("changed " + std::to_string(i) + " " + o.value_or("none"));
    });
    sw->OnValueChanged.Subscribe(
        [&](const SwitchWidget::Option& o) { order.push_back("value " + o.value_or("none")); });
    sw->OnIndexChanged.Subscribe([&](int i) { order.push_back("index " + std::to_string(i)); });
    sw->SetSelectedValue("Hard");
    // "Medium" is not an option, so the selection becomes -1 with no value. That counts as a
    // change and goes through all three events.
    sw->SetSelectedValue("Medium");
    EXPECT_EQ(order, (std::vector<std::string>{"changed 1 Hard", "value Hard", "index 1",
                                               "changed -1 none", "value none", "index -1"}));
    EXPECT_EQ(sw->selectedText->text(), "");
    // Selects something first, so that the new options have a selection to drop. Index 0 would be
    // valid in the new list too, yet it is not kept.
    sw->SetSelectedIndex(0);
    sw->SetOptions({"X", "Y"});
    EXPECT_EQ(sw->SelectedIndex(), -1);
    EXPECT_EQ(sw->selectedText->text(), "");
}

TEST_F(GeneralWidgets, AColourFieldStartsWhiteAndItsAlphaSliderSetsTheAlpha) {
    std::vector<engine::Color> changes;
    ColorWidget* field =
        ColorWidget::Create(Menu(), "Tint", [&](const engine::Color& c) { changes.push_back(c); });
    EXPECT_EQ(field->CurrentColor(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(field->alphaSlider->Label(), "Alpha");
    // The alpha slider runs from the colour's own alpha, so an opaque white puts it at 1.
    EXPECT_FLOAT_EQ(field->alphaSlider->Value(), 1.0f);
    // The alpha slider is not one of the section's widgets.
    EXPECT_EQ(Menu().FindSection(kTests)->Widgets.size(), 1u);

    field->alphaSlider->slider->SetValue(0.5f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], engine::Color(1, 1, 1, 0.5f));
    // Brightness 0.5 turns white into a mid grey. The alpha of 0.5 set before must survive the
    // picker's change.
    field->colorPicker->AssignColor(ColorValues::Value, 0.5f);
    EXPECT_EQ(field->CurrentColor(), engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    field->colorPicker->AssignColor(ColorValues::Saturation, 1.0f);  // hue 0: red
    // Full saturation at hue 0 keeps red at the brightness of 0.5 and takes green and blue to 0.
    EXPECT_EQ(field->CurrentColor(), engine::Color(0.5f, 0.0f, 0.0f, 0.5f));
    field->SetCurrentColor(engine::Color(0, 0, 1, 1));
    // One report each for the alpha, the brightness, the saturation and SetCurrentColor. The last
    // also moves the alpha from 0.5 back to 1, which must not add a fifth.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(GeneralWidgets, ASeparatorWithoutLinesIsASpacer) {
    SeparatorWidget* spacer = SeparatorWidget::Create(Menu(), {}, 400.0f, false);
    EXPECT_FLOAT_EQ(spacer->Space(), 400.0f);
    // The space works through the layout element: the height asked for becomes its preferred
    // height.
    EXPECT_FLOAT_EQ(spacer->GetComponent<engine::LayoutElement>()->preferredHeight(), 400.0f);
    EXPECT_FALSE(spacer->lineL->gameObject()->activeSelf());
    EXPECT_FALSE(spacer->lineR->gameObject()->activeSelf());
    // With no label text the label's object is switched off too, so nothing of the separator is
    // drawn.
    EXPECT_FALSE(spacer->label->gameObject()->activeSelf());
    // Given only a title, the separator shows its lines by default.
    SeparatorWidget* titled = SeparatorWidget::Create(Menu(), "Actions");
    EXPECT_TRUE(titled->IsLinesVisible());
    EXPECT_TRUE(titled->lineL->gameObject()->activeSelf());
    EXPECT_EQ(titled->Label(), "Actions");
}

TEST_F(GeneralWidgets, InputsReportTheEndOfAnEditOnly) {
    std::vector<std::string> ends;
    InputWidget* input = InputWidget::Create(Menu(), "Name", std::string("Type a name"),
                                             std::string("Bob"),
                                             [&](const std::string& t) { ends.push_back(t); });
    EXPECT_EQ(input->Text(), "Bob");
    EXPECT_EQ(input->PlaceholderText(), "Type a name");
    // Unlike the tumbler's SetValue, SetText does not call the callback; for this widget only the
    // end of an edit does.
    input->SetText("Alice");
    input->SetTextWithoutNotify("Eve");
    EXPECT_TRUE(ends.empty());
    // The field holds "Eve" at this point, so the expected "Mallory" shows that the callback gets
    // the event's text.
    input->inputField->onEndEdit.Invoke(std::string("Mallory"));
    EXPECT_EQ(ends, (std::vector<std::string>{"Mallory"}));

    TextFieldWidget* field = TextFieldWidget::Create(Menu(), "Statistics");
    EXPECT_EQ(field->FontStyle(), Orvello::FontStyle::Proportional);
    EXPECT_EQ(field->Font(), field->fontProportioanl);
    // Changing the style swaps the font at once, with no frame run in between.
    field->SetFontStyle(Orvello::FontStyle::Monospaced);
    EXPECT_EQ(field->Font(), field->fontMono);
    // The comparison above would also hold if both fonts were null, so the font itself is checked
    // as well.
    ASSERT_NE(field->fontMono, nullptr);
    field->SetTextSize(60);
    field->SetRichText(true);
    field->SetTextBestFit(false);
    EXPECT_EQ(field->TextSize(), 60);
    // The size is also written as the upper limit for best fit, and that holds even with best fit
    // switched off.
    EXPECT_FLOAT_EQ(field->inputField->textComponent()->resizeTextMaxSize(), 60.0f);
    EXPECT_TRUE(field->RichText());
    EXPECT_FALSE(field->TextBestFit());
}

}  // namespace
}  // namespace Orvello::DevPanel::test
