#pragma once
// Shared by the developer panel's tests: a fresh engine on the game's data
// with a 1280 x 720 screen, the panel's types registered, and helpers that
// launch the panel from its template as the bootstrap does, press keys and
// put fingers on the screen.
//
// The panel launched gets a section of the tests' own, "Tests", before the
// data's sections (so its tab is the one shown), which no registered section
// behaviour fills.

#include <filesystem>
#include <string>
#include <vector>

#include "devtools/DevToolsTypes.h"
#include "devtools/panel/DevMenu.h"
#include "devtools/panel/DevMenuSettings.h"
#include "devtools/panel/SectionsCollection.h"
#include "engine/assets/Assets.h"
#include "engine/EngineTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "library/LibraryTypes.h"
#include "library/singletons/SelfInstancingMono.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace Orvello::DevPanel::test {

class DevPanelFixture : public engine::test::EngineFixture {
protected:
    DevPanelFixture() : savedRoot_(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(engine::test::DataDir());
        engine::Screen::SetSize(1280, 720);
        engine::PlayerPrefs::Close();
        engine::RegisterEngineTypes();
        Module::General::RegisterLibraryTypes();
        Brawnex::DevMenu::RegisterDevToolsTypes();
        // The defaults, whatever the data's settings asset says.
        Settings() = DevMenuSettings();
    }
    ~DevPanelFixture() override {
        engine::PlayerPrefs::Close();
        engine::DataPath::SetRoot(savedRoot_);
    }

    static constexpr const char* kTests = "Tests";

    static DevMenuSettings& Settings() { return *DevMenuSettings::Instance(); }

    /// Puts a section of that name first in the panel's list (before Launch).
    static void AddFirstSection(const std::string& name) {
        auto sections = engine::Assets::Load<SectionsCollection>("DevPanel/Sections");
        ASSERT_NE(sections, nullptr);
        Section section;
        section.name = name;
        sections->items.insert(sections->items.begin(), section);
    }

    /// The panel made from its template and launched by the bootstrap (the
    /// launch comes one frame after it; a second frame lays it out).
    DevMenu* Launch(bool testSection = true) {
        if (testSection) AddFirstSection(kTests);
        Brawnex::DevMenu::PlaceDevMenu();
        Module::General::SelfInstancingMono::CreateInstances();
        RunFrames(2);
        return engine::Object::FindObjectOfType<DevMenu>(true);
    }

    /// Holds (or releases) keys; seen from the next frame.
    static void Keys(const std::vector<engine::Key>& keys, bool down) {
        for (engine::Key key : keys) engine::InputSystem::QueueKey(key, down);
    }
    /// Puts `count` fingers down (or lifts them); seen from the next frame.
    static void Fingers(int count, bool down) {
        for (int i = 0; i < count; ++i)
            engine::InputSystem::QueueTouch(i, down ? engine::TouchPhase::Began
                                                    : engine::TouchPhase::Ended,
                                            {100.0f + 50.0f * static_cast<float>(i), 100.0f});
    }
    /// A tap (one finger down, then up) at a screen point.
    void Tap(engine::Vector2 at) {
        engine::InputSystem::QueueTouch(50, engine::TouchPhase::Began, at);
        RunFrames(1);
        engine::InputSystem::QueueTouch(50, engine::TouchPhase::Ended, at);
        RunFrames(1);
    }
    /// The middle of an element on the screen (the panel's canvas is an
    /// overlay: world units are pixels).
    static engine::Vector2 Centre(const engine::Component* c) {
        const auto* rt = c->gameObject()->GetComponent<engine::RectTransform>();
        const auto corners = rt->worldCorners();
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }

private:
    std::filesystem::path savedRoot_;
};

}  // namespace Orvello::DevPanel::test
