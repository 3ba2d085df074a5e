/*
 * Checks that pressing an inactive weapon stock tab activates it and that clearing its status
 * undoes the change. The fixture registers the engine and UI types first; the test then wires a
 * tab on an inactive object, activates it and submits its button.
 */
#include "ui/screens/WeaponStockSortingButton.h"

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "tests/support/EngineFixture.h"
#include "ui/UiTypes.h"

namespace Brawnex::UI {
namespace {

class UiSortingButton : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        RegisterUiTypes();
    }
};

TEST_F(UiSortingButton, PressingAnInactiveTabActivatesIt) {
    auto* root = engine::GameObject::Create("Tab");
    auto* rect = root->AddComponent<engine::RectTransform>();
    auto* button = root->AddComponent<engine::Button>();
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    // Hidden beforehand, so an active icon after the press can only be the tab's doing.
    icon->gameObject()->SetActive(false);
    auto* line = engine::GameObject::Create("Line")->AddComponent<engine::Image>();
    root->SetActive(false);  // fields are set before Awake, as a scene file would
    auto* tab = root->AddComponent<WeaponStockSortingButton>();
    tab->rectTransform = rect;
    tab->button = button;
    tab->iconImage = icon;
    tab->lineImage = line;
    tab->buttonColor = engine::Color::red();
    tab->activeHeight = 150;
    root->SetActive(true);

    engine::BaseEventData submit;
    button->OnSubmit(submit);  // as a click would
    EXPECT_TRUE(tab->IsTypeSorting());
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 150.0f);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(line->color(), engine::Color::red());

    tab->SetActiveSortingStatus(false);
    // Compared with the tab's own defaultHeight, which the test never sets, so a new default needs
    // no change here.
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, tab->defaultHeight);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Brawnex::UI
