// The panel's dropdown through taps, as a tester uses it: the list opens over
// the panel, a pick of another item changes the value while the list closes
// and is reported once it is gone, a pick of the selected item is reported
// without a change, and an opened list scrolls to the selected item.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/panel/widgets/DropdownWidget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/ScrollRect.h"
#include "tests/devtools/DevPanelFixture.h"

namespace Orvello::DevPanel::test {
namespace {

class PanelDropdown : public DevPanelFixture {
protected:
    PanelDropdown() {
        menu_ = Launch();
        menu_->SwitchMenuState(true);
        menu_->BeginGroup(kTests);
    }

    DropdownWidget* Make(const std::vector<std::string>& options) {
        DropdownWidget* widget = DropdownWidget::Create(
            *menu_, "Arena", [this](int i) { events_.push_back("selected " + std::to_string(i)); },
            nullptr, options);
        widget->OnValueChanged.Subscribe(
            [this](int i) { events_.push_back("value " + std::to_string(i)); });
        widget->OnOpened.Subscribe([this] { events_.push_back("opened"); });
        widget->OnClosed.Subscribe([this] { events_.push_back("closed"); });
        RunFrames(1);  // laid out
        return widget;
    }
    /// Taps the dropdown and lets a frame see the list.
    void Open(DropdownWidget* widget) {
        Tap(Centre(widget->dropdown.get()));
        RunFrames(1);
    }
    /// The open list's item for option `index`.
    static engine::DropdownItem* Item(DropdownWidget* widget, int index) {
        engine::GameObject* list = widget->dropdown->dropdownList();
        if (!list) return nullptr;
        const auto items = list->GetComponentsInChildren<engine::DropdownItem>();
        return index < static_cast<int>(items.size()) ? items[index] : nullptr;
    }

    DevMenu* menu_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(PanelDropdown, PickingAnotherItemChangesTheValueThenReportsThePick) {
    DropdownWidget* arenas = Make({"Factory", "Laboratory", "Rooftop"});
    Open(arenas);
    ASSERT_TRUE(arenas->IsListShown());
    EXPECT_EQ(events_, (std::vector<std::string>{"opened"}));
    // The list and its blocker sort just above the panel, the list on top.
    EXPECT_EQ(arenas->dropdown->dropdownList()->GetComponent<engine::Canvas>()->sortingOrder(),
              31001);
    engine::DropdownItem* rooftop = Item(arenas, 2);
    ASSERT_NE(rooftop, nullptr);
    Tap(Centre(rooftop));
    RunFrames(1);
    EXPECT_FALSE(arenas->IsListShown());
    // The widget's own close handler reports the pick before other listeners.
    EXPECT_EQ(events_,
              (std::vector<std::string>{"opened", "value 2", "selected 2", "closed"}));
    EXPECT_EQ(arenas->SelectedValue(), "Rooftop");
}

TEST_F(PanelDropdown, PickingTheSelectedItemReportsThePickWithoutAChange) {
    DropdownWidget* arenas = Make({"Factory", "Laboratory", "Rooftop"});
    arenas->SelectWithoutNotify(1);
    Open(arenas);
    Tap(Centre(Item(arenas, 1)));
    RunFrames(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"opened", "selected 1", "closed"}));
    EXPECT_EQ(arenas->SelectedIndex(), 1);
}

TEST_F(PanelDropdown, OpeningAndClosingWithoutAPickReportsNoPick) {
    DropdownWidget* arenas = Make({"Factory"});
    Open(arenas);
    Tap({5.0f, 5.0f});  // the blocker, outside the list
    RunFrames(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"opened", "closed"}));
    // The same after an earlier pick of the only item.
    events_.clear();
    Open(arenas);
    Tap(Centre(Item(arenas, 0)));
    RunFrames(1);
    Open(arenas);
    Tap({5.0f, 5.0f});
    RunFrames(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"opened", "selected 0", "closed", "opened",
                                                 "closed"}));
}

TEST_F(PanelDropdown, AnOpenedListScrollsToTheSelectedItem) {
    std::vector<std::string> options;
    for (int i = 0; i < 10; ++i) options.push_back("Option " + std::to_string(i));
    DropdownWidget* list = Make(options);
    // Items 96 high in a list 480 high: content 960, scrolled at most 480.
    const auto scrolledTo = [&](int selected) {
        list->SelectWithoutNotify(selected);
        Open(list);
        const auto* scroll =
            list->dropdown->dropdownList()->GetComponentInChildren<engine::ScrollRect>();
        const float y = scroll->content()->anchoredPosition().y;
        list->dropdown->Hide();
        RunFrames(2);
        return y;
    };
    EXPECT_FLOAT_EQ(scrolledTo(5), 5 * 96 + 48 - 240);
    EXPECT_FLOAT_EQ(scrolledTo(1), 0.0f);
    EXPECT_FLOAT_EQ(scrolledTo(9), 960 - 480);
    list->SetIsOpenedOnSelectedItem(false);
    EXPECT_FLOAT_EQ(scrolledTo(5), 0.0f);
}

TEST_F(PanelDropdown, WithoutOptionsThereIsNoSelectedValue) {
    DropdownWidget* empty = Make({});
    EXPECT_EQ(empty->SelectedValue(), std::nullopt);
    empty->SetOptions({"One", "Two"});
    EXPECT_EQ(empty->SelectedValue(), "One");
}

}  // namespace
}  // namespace Orvello::DevPanel::test
