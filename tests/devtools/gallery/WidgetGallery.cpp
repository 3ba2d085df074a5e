/*
 * Puts one widget of each kind on a page of the developer panel and feeds the input that opens it.
 * Prepare registers the types and puts the gallery's section first before the panel is placed.
 * SetWidgets later fills that section and records the gallery in a shared static pointer.
 * BeforeFrame reads that pointer on the tap frames to find where the dropdown stands, so the tap
 * follows the layout instead of a fixed position.
 */
#include "tests/devtools/gallery/WidgetGallery.h"

#include "devtools/DevToolsTypes.h"
#include "devtools/panel/DevMenu.h"
#include "devtools/panel/RegisterDevMenuBehaviour.h"
#include "devtools/panel/SectionsCollection.h"
#include "engine/assets/Assets.h"
#include "engine/EngineTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "library/LibraryTypes.h"
#include "library/singletons/SelfInstancingMono.h"

namespace Orvello::DevPanel::test {

namespace {

WidgetGallery*& LastGallery() {
    static WidgetGallery* gallery = nullptr;
    return gallery;
}

// Corners 0 and 2 are taken as diagonally opposite, so their midpoint is the centre: (100, 200)
// and (300, 260) give (200, 230).
engine::Vector2 Centre(const engine::Component& c) {
    const auto corners = c.gameObject()->GetComponent<engine::RectTransform>()->worldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

}  // namespace

WidgetGallery* WidgetGallery::Last() {
    return LastGallery();
}

void WidgetGallery::SetWidgets() {
    DevPanel::DevMenu& menu = *DevMenu();
    // Only in the gallery's run, which gives the panel the gallery's section.
    if (!menu.FindSection(kSection)) return;
    // Recorded only after the section check, so Last() stays null in a run without the gallery's
    // section.
    LastGallery() = this;
    menu.BeginGroup(kSection);
    header = HeaderWidget::Create(menu, "Every widget");
    separator = SeparatorWidget::Create(menu, "Controls");
    button = ButtonWidget::Create(menu, "Button", std::string("Press"));
    tumbler = TumblerWidget::Create(menu, "Tumbler", true);
    switcher = SwitchWidget::Create(menu, "Switch", {}, nullptr, {"Easy", "Normal", "Hard"});
    // Index 1 selects "Normal".
    switcher->SelectWithoutNotify(1);
    slider = SliderWidget::Create(menu, "Slider", 0.1f, 2.5f, 1.0f);
    sliderInt = SliderIntWidget::Create(menu, "Whole slider", 0, 8, 3);
    input = InputWidget::Create(menu, "Input", std::string("Type a name"), std::string("Player"));
    dropdown = DropdownWidget::Create(menu, "Dropdown", {}, nullptr,
                                      {"Factory", "Laboratory", "Rooftop"});
    // Made before the group, whose Create takes the list of widgets it is to hold.
    nested = ButtonWidget::Create(menu, "Nested", std::string("Inside"));
    group = GroupWidget::Create(menu, "Group", false, nullptr, {nested});
    colour = ColorWidget::Create(menu, "Colour");
    colour->SetCurrentColor(engine::Color(0.9f, 0.45f, 0.1f, 1.0f));
    textField = TextFieldWidget::Create(menu, "Text field", {},
                                        std::string("Several lines\nof read-only text"));
    menu.EndGroup();
}

void GalleryRun::Prepare() {
    engine::RegisterEngineTypes();
    Module::General::RegisterLibraryTypes();
    Brawnex::DevMenu::RegisterDevToolsTypes();
    RegisterDevMenuBehaviour<WidgetGallery>("Tests.DevPanel.WidgetGallery");
    // Clears a gallery left by an earlier run in the same process, so BeforeFrame cannot read its
    // widgets.
    LastGallery() = nullptr;
    // The gallery's section comes first, so its page is the one shown.
    if (auto sections = engine::Assets::Load<SectionsCollection>("DevPanel/Sections")) {
        Section section;
        section.name = WidgetGallery::kSection;
        sections->items.insert(sections->items.begin(), section);
    }
    Brawnex::DevMenu::PlaceDevMenu();
    Module::General::SelfInstancingMono::CreateInstances();
}

void GalleryRun::BeforeFrame(int frame) {
    using engine::InputSystem;
    using engine::TouchPhase;
    // Fingers 0 to 3 touch at x 100, 200, 300 and 400 in frame 3 and lift at the same points in
    // frame 4.
    if (frame == kOpenFrame || frame == kOpenFrame + 1)
        for (int finger = 0; finger < 4; ++finger)
            InputSystem::QueueTouch(finger, frame == kOpenFrame ? TouchPhase::Began : TouchPhase::Ended,
                                    {100.0f + 100.0f * static_cast<float>(finger), 40.0f});
    const WidgetGallery* gallery = WidgetGallery::Last();
    if (gallery && gallery->dropdown && (frame == kTapFrame || frame == kTapFrame + 1)) {
        // Measured anew for the press in frame 22 and the release in frame 23. Finger 10 is
        // distinct from the four that opened the panel.
        const engine::Vector2 at = Centre(*gallery->dropdown->dropdown);
        InputSystem::QueueTouch(10, frame == kTapFrame ? TouchPhase::Began : TouchPhase::Ended, at);
    }
}

}  // namespace Orvello::DevPanel::test
