// The widget base: identifiers and positions in a section (folding into a
// group changes neither), labels and their outlines, data kept under the identifier, and the
// overlay widgets' dragging, sizing and scaling.

#include <gtest/gtest.h>

#include <string>

#include "devtools/panel/DataWidget.h"
#include "devtools/panel/GroupWidget.h"
#include "devtools/panel/OverlayWidget.h"
#include "devtools/panel/widgets/ButtonWidget.h"
#include "devtools/panel/widgets/HeaderWidget.h"
#include "devtools/panel/widgets/SliderWidget.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PointerEventData.h"
#include "tests/devtools/DevPanelFixture.h"

namespace Orvello::DevPanel::test {
namespace {

/// A widget that counts its clicks across runs.
struct ClickRecord : WidgetData {
    int clicks = 0;
    std::string name;

    // The visiting order is also the key order of the stored JSON, which the data test compares as
    // exact text, so reordering or renaming a field here changes the expected string.
    template <class V>
    void Fields(V& v) {
        WidgetData::Fields(v);
        v("clicks", clicks);
        v("name", name);
    }
};
class ClickCounterWidget : public DataWidget<ClickRecord> {};

/// A floating widget whose handle is its own image.
class MarkerOverlay : public OverlayWidget {};

class PanelWidgets : public DevPanelFixture {
protected:
    // Registration runs before each test body and so before Launch. The registered names are more
    // than labels: they become the middle part of a widget's identifier, as in
    // "Tests_Tests.DevPanel.ClickCounterWidget_1", so changing one also changes the key its data
    // is kept under.
    PanelWidgets() {
        engine::RegisterRecord<ClickRecord, WidgetData>("Tests.DevPanel.ClickRecord");
        engine::RegisterComponent<ClickCounterWidget, Widget>("Tests.DevPanel.ClickCounterWidget");
        engine::RegisterComponent<MarkerOverlay, OverlayWidget>("Tests.DevPanel.MarkerOverlay");
    }

    /// A template made in code for a widget class the data has none for.
    template <class T>
    T* AddTemplate(DevMenu& menu, engine::Vector2 size = {100, 100}) {
        // The object's name matters: the test of an overlay without a canvas expects
        // "Template(Clone)" in the warning.
        engine::GameObject* go = engine::GameObject::Create(std::string("Template"));
        engine::RectTransform::Require(go)->SetSizeDelta(size);
        T* widget = go->AddComponent<T>();
        // The map is keyed by the exact class, so a second template for the same class would
        // replace the first. The entry has to exist before the tests ask the menu for a widget of
        // that class.
        menu.widgetsMap[typeid(T)] = widget;
        return widget;
    }
};

TEST_F(PanelWidgets, IdsNameTheSectionTheClassAndThePlaceAndFoldingKeepsThem) {
    DevMenu* menu = Launch();
    menu->BeginGroup(kTests);
    ButtonWidget* first = ButtonWidget::Create(*menu, "First", "Go");
    GroupWidget* group = GroupWidget::Create(*menu, "Group");
    SliderWidget* third = SliderWidget::Create(*menu, "Third");
    // Created straight inside the group, yet it takes index 3: the place is counted over the whole
    // section, nested widgets included.
    HeaderWidget* fourth = HeaderWidget::Create(*menu, "Fourth", group);
    menu->EndGroup();
    ASSERT_TRUE(first && group && third && fourth);
    // The identifier is the section's key, the registered class name and the index, joined by
    // underscores.
    EXPECT_EQ(first->ID(), "Tests_Orvello.DevPanel.ButtonWidget_0");
    EXPECT_EQ(group->ID(), "Tests_Orvello.DevPanel.GroupWidget_1");
    EXPECT_EQ(third->ID(), "Tests_Orvello.DevPanel.SliderWidget_2");
    EXPECT_EQ(fourth->ID(), "Tests_Orvello.DevPanel.HeaderWidget_3");

    // Folding moves the transforms under the group's container but leaves the section's list
    // alone. Indices, and with them the identifiers and stored data keys, therefore survive the
    // move.
    group->AddNestedWidget({first, third});
    const Section& common = *menu->FindSection(kTests);
    ASSERT_EQ(common.Widgets.size(), 4u);
    EXPECT_EQ(common.Widgets[0].get(), first);
    EXPECT_EQ(common.Widgets[2].get(), third);
    EXPECT_EQ(first->ID(), "Tests_Orvello.DevPanel.ButtonWidget_0");
    EXPECT_EQ(third->IndexInSection(), 2);
    EXPECT_EQ(first->transform()->parent(), group->container.get());
    EXPECT_EQ(group->NestedWidgets().size(), 3u);  // the header, then the two folded later

    // Another section counts from zero.
    menu->BeginGroup("Roulette");
    // The size is read first instead of assuming 0, so the check holds even when the section
    // already has widgets. A new widget's index equals the count before it was added.
    const size_t before = menu->FindSection("Roulette")->Widgets.size();
    EXPECT_EQ(ButtonWidget::Create(*menu)->ID(),
              "Roulette_Orvello.DevPanel.ButtonWidget_" + std::to_string(before));
    menu->EndGroup();
}

TEST_F(PanelWidgets, AGroupStartsCollapsedAndItsHeadingFoldsIt) {
    DevMenu* menu = Launch();
    menu->BeginGroup(kTests);
    ButtonWidget* inside = ButtonWidget::Create(*menu, "Inside");
    // The third argument is the collapsed state. It is false here, while the next group leaves it
    // out and starts collapsed. The list folds an existing widget in at creation, and the null
    // stands for no parent group.
    GroupWidget* open = GroupWidget::Create(*menu, "Open", false, nullptr, {inside});
    GroupWidget* shut = GroupWidget::Create(*menu, "Shut");
    GroupWidget* nested = GroupWidget::Create(*menu, "Nested", true, open);
    menu->EndGroup();
    EXPECT_FALSE(open->IsCollapsed());
    EXPECT_TRUE(open->groupObject->activeSelf());
    EXPECT_TRUE(shut->IsCollapsed());
    EXPECT_FALSE(shut->groupObject->activeSelf());
    EXPECT_EQ(nested->transform()->parent(), open->container.get());
    // Closing the group hides its content through the hierarchy, which is why the check reads
    // activeInHierarchy and not the inner widget's own flag.
    open->SetActive(false);
    EXPECT_TRUE(open->IsCollapsed());
    EXPECT_FALSE(inside->gameObject()->activeInHierarchy());
    // Passing true makes the search include inactive children, which a collapsed group has. The
    // button found is the heading's, and one click turns the collapsed group into an open one.
    shut->GetComponentInChildren<engine::Button>(true)->onClick.Invoke();
    EXPECT_FALSE(shut->IsCollapsed());
}

TEST_F(PanelWidgets, LabelsTakeTheSettingsColoursAndHideWhenEmpty) {
    // Both colours are changed before Launch, so the panel is built with them already in place.
    Settings().textColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    Settings().outlineColor = engine::Color(0.0f, 0.0f, 0.5f, 1.0f);
    DevMenu* menu = Launch();
    // Every page widget's template has a label with its outline (floating
    // widgets have none).
    ASSERT_FALSE(menu->widgetsMap.empty());
    // The emptiness check above keeps this loop from passing without having looked at a single
    // template.
    for (const auto& [type, templ] : menu->widgetsMap) {
        if (dynamic_cast<const OverlayWidget*>(templ.get())) continue;
        const engine::Text* text = templ->label.get();
        ASSERT_NE(text, nullptr) << templ->gameObject()->name();
        EXPECT_NE(text->gameObject()->GetComponent<engine::Outline>(), nullptr)
            << templ->gameObject()->name();
    }
    menu->BeginGroup(kTests);
    ButtonWidget* named = ButtonWidget::Create(*menu, "Named");
    ButtonWidget* unnamed = ButtonWidget::Create(*menu);
    menu->EndGroup();
    EXPECT_EQ(named->Label(), "Named");
    EXPECT_EQ(named->LabelColor(), engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(named->label->gameObject()->GetComponent<engine::Outline>()->effectColor(),
              engine::Color(0.0f, 0.0f, 0.5f, 1.0f));
    EXPECT_TRUE(named->label->gameObject()->activeSelf());
    EXPECT_EQ(unnamed->Label(), "");
    EXPECT_FALSE(unnamed->label->gameObject()->activeSelf());
    // The label object's active flag follows its text: off while the text is empty, on again once
    // some is set.
    unnamed->SetLabel("Later");
    EXPECT_TRUE(unnamed->label->gameObject()->activeSelf());
}

TEST_F(PanelWidgets, DataIsReadAndWrittenAsPlainJsonUnderTheId) {
    DevMenu* menu = Launch();
    AddTemplate<ClickCounterWidget>(*menu);
    // The key ends in 1, so the second widget created below picks this record up, while the first,
    // at index 0, finds nothing. It has to be stored before the widgets are made.
    engine::PlayerPrefs::SetString("Tests_Tests.DevPanel.ClickCounterWidget_1",
                                   R"({"clicks": 5, "name": "kept"})");
    menu->BeginGroup(kTests);
    auto* fresh = menu->AddWidget<ClickCounterWidget>();
    auto* stored = menu->AddWidget<ClickCounterWidget>();
    menu->EndGroup();
    ASSERT_TRUE(fresh && stored);
    // Without a stored entry the data pointer stays null, so the record must be created before its
    // fields are written, as is done further down.
    EXPECT_EQ(fresh->data, nullptr);
    ASSERT_NE(stored->data, nullptr);
    EXPECT_EQ(stored->data->clicks, 5);
    EXPECT_EQ(stored->data->name, "kept");

    fresh->data = std::make_shared<ClickRecord>();
    fresh->data->clicks = 2;
    fresh->data->name = "new";
    // Saving writes compact JSON under the widget's own identifier, here the one ending in 0.
    fresh->SaveData();
    EXPECT_EQ(engine::PlayerPrefs::GetString("Tests_Tests.DevPanel.ClickCounterWidget_0"),
              R"({"clicks":2,"name":"new"})");
}

TEST_F(PanelWidgets, OverlaysDragByThePointerOverTheCanvasScaleAndResize) {
    // A screen twice the panel's reference size: the canvas scale factor is 2.
    engine::Screen::SetSize(2160, 3840);
    DevMenu* menu = Launch();
    MarkerOverlay* templ = AddTemplate<MarkerOverlay>(*menu, {200, 80});
    templ->handleImage = templ->gameObject()->AddComponent<engine::Image>();
    MarkerOverlay* overlay = nullptr;
    ASSERT_TRUE(menu->TryAddOverlayWidget(overlay));
    MarkerOverlay* second = nullptr;
    ASSERT_TRUE(menu->TryAddOverlayWidget(second));
    EXPECT_EQ(overlay->IndexInSection(), 0);
    EXPECT_EQ(second->IndexInSection(), 1);
    EXPECT_EQ(overlay->transform()->parent(), menu->overlayVisualRoot->transform());
    EXPECT_EQ(overlay->rootCanvas.get(), menu->selfCanvas.get());
    EXPECT_EQ(overlay->RectTransform(), overlay->GetComponent<engine::RectTransform>());
    // A frame has to pass before the scale factor is read. The drag distances below rest on its
    // being 2, hence the assertion that stops the test.
    RunFrames(1);
    ASSERT_FLOAT_EQ(menu->selfCanvas->scaleFactor(), 2.0f);

    std::vector<engine::Vector3> reported;
    overlay->OnWidgetDrag.Subscribe([&](engine::Vector3 p) { reported.push_back(p); });
    engine::PointerEventData drag;
    // The delta is in screen pixels and is divided by the canvas scale factor: 100 / 2 moves the
    // widget 50 to the right, and -40 / 2 moves it 20 down.
    drag.delta = {100.0f, -40.0f};
    const engine::Vector2 start = overlay->RectTransform()->anchoredPosition();
    overlay->OnDrag(drag);  // dragging is off
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(overlay->RectTransform()->anchoredPosition(), start);

    // Turning dragging on or off also shows or hides the handle image. Only while it is on does a
    // drag move the widget and notify the subscriber.
    overlay->SetDragStatus(true);
    EXPECT_TRUE(overlay->handleImage->enabled());
    overlay->OnDrag(drag);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0].x, start.x + 50.0f);
    EXPECT_FLOAT_EQ(reported[0].y, start.y - 20.0f);
    EXPECT_FLOAT_EQ(reported[0].z, 0.0f);
    overlay->SetDragStatus(false);
    EXPECT_FALSE(overlay->handleImage->enabled());

    overlay->SetScale(2.5f);
    EXPECT_EQ(overlay->transform()->localScale(), engine::Vector3(2.5f, 2.5f, 2.5f));
    // The factor applies to the template's 200 x 80, giving 20 x 8. The rect is measured in local
    // units, so the scale of 2.5 set just before does not enter into it.
    overlay->SetSize(0.1f);
    EXPECT_FLOAT_EQ(overlay->RectTransform()->rect().width, 20.0f);
    EXPECT_FLOAT_EQ(overlay->RectTransform()->rect().height, 8.0f);
}

TEST_F(PanelWidgets, AnOverlayWithoutACanvasAboveIsReported) {
    DevMenu* menu = Launch();
    MarkerOverlay* templ = AddTemplate<MarkerOverlay>(*menu);
    // Instantiating directly, not through the menu, leaves the copy without a parent, so no canvas
    // is found above it when Initialize is called by hand.
    engine::GameObject* loose = engine::Object::Instantiate(templ->gameObject());
    loose->GetComponent<MarkerOverlay>()->Initialize(0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "Overlay widget Template(Clone) must have a parent RectTransform "
                               "with a Canvas"));
}

}  // namespace
}  // namespace Orvello::DevPanel::test
