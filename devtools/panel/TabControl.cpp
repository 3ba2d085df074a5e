/*
 * Runs a tab strip over a list of sections. AddSection collects sections and makes their pages,
 * Initialize then builds one button per section, and from there each click leads to Select, which
 * swaps the visible page. The button and page lists share the section's index, so one number
 * addresses all three.
 */
#include "devtools/panel/TabControl.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"

namespace Orvello::DevPanel {

void TabControl::Initialize(int defaultSelectedIndex) {
    InitializeTabs();
    Select(defaultSelectedIndex);
}

// The new page is only handed back, not stored in the section. The caller has to give it to the
// section before Initialize, which reads Section::Container. Without a page template the section
// is still listed, but the page comes back null.
void TabControl::AddSection(std::shared_ptr<Section> section, engine::ScrollRect*& container) {
    container = nullptr;
    if (!section) return;
    sections.push_back(std::move(section));
    engine::ScrollRect* prototype = tabRectPrototype.get();
    if (!prototype) return;
    engine::Transform* parent = tabsContent ? tabsContent->transform() : transform();
    container = engine::Object::Instantiate(prototype, parent, false);
}

void TabControl::InitializeTabs() {
    // Both lists get their full length up front, so Select's single range check covers both. If a
    // button cannot be made, the loop stops and the remaining entries stay null, which Select
    // skips.
    tabs.assign(sections.size(), nullptr);
    tabsButtons.assign(sections.size(), nullptr);
    const TabButton* prototype = tabButtonPrototype.get();
    engine::Transform* parent =
        tabsButtonsContent ? tabsButtonsContent->transform() : transform();
    for (size_t i = 0; i < sections.size(); ++i) {
        engine::GameObject* copy =
            prototype ? engine::Object::Instantiate(prototype->gameObject(), parent, false)
                      : nullptr;
        TabButton* button = copy ? copy->GetComponent<TabButton>() : nullptr;
        if (!button) {
            engine::Debug::LogError("Button prototype does not contains Button component!");
            if (copy) engine::Object::Destroy(copy);
            return;
        }
        const Section& section = *sections[i];
        tabsButtons[i] = button;
        // Select makes the chosen button non-interactable; without this setting the button could
        // take on its disabled look.
        button->SetTransition(engine::Button::Transition::None);
        if (engine::Image* image = button->image()) {
            if (!section.Icon().empty()) image->SetSprite(std::string_view(section.Icon()));
        }
        if (engine::Text* caption = button->caption.get()) caption->SetText(section.Name());
        // Copied per pass, so that each listener keeps its own tab number and not the loop's
        // changing counter.
        const int index = static_cast<int>(i);
        button->onClick.AddListener([this, index] { Select(index); });
        tabs[i] = section.Container;
    }
}

void TabControl::Select(int index) {
    // Also covers the starting index: Initialize(5) with three sections selects nothing, and
    // SelectedIndex stays -1.
    if (index < 0 || index >= static_cast<int>(tabsButtons.size())) return;
    for (auto& button : tabsButtons) {
        if (!button) continue;
        button->SetInteractable(true);
        button->SetButtonSelection(false);
    }
    if (TabButton* chosen = tabsButtons[index].get()) {
        // The open tab ignores clicks until another one is selected and the loop above enables it
        // again.
        chosen->SetInteractable(false);
        chosen->SetButtonSelection(true);
    }
    if (engine::Text* header = headerText.get())
        header->SetText(index < static_cast<int>(sections.size()) ? sections[index]->Name() : "");
    for (auto& page : tabs)
        if (page) page->gameObject()->SetActive(false);
    if (engine::ScrollRect* page = tabs[index].get()) page->gameObject()->SetActive(true);
    selected_ = index;
}

}  // namespace Orvello::DevPanel
