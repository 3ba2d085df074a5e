#include "library/logs/GUILogs.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "library/LibraryTypes.h"
#include "library/extensions/Extensions.h"
#include "tests/support/EngineFixture.h"

namespace Module::General {
namespace {

TEST(LibraryGUILogs, SizesFollowTheScreenShape) {
    GUILogs logs;
    logs.ComputeSizes(1080, 1920);
    EXPECT_EQ(logs.size, 39);
    EXPECT_EQ(logs.maxLenght, 54);
    logs.ComputeSizes(1920, 1080);
    EXPECT_EQ(logs.size, 37);
    EXPECT_EQ(logs.maxLenght, 102);
}

TEST(LibraryGUILogs, LongMessagesBreakIntoShiftingLines) {
    GUILogs logs;
    logs.maxLenght = 5;
    const std::string message(15, 'x');
    EXPECT_EQ(logs.BreakLines(message), "xxxxx \nxxxxxx \nxxxx");
    EXPECT_EQ(logs.BreakLines("ab\ncdefghij"), "ab\ncdef \nghij");
    EXPECT_EQ(logs.BreakLines("abc"), "abc");
}

class LibraryGUILogsOverlay : public engine::test::EngineFixture {};

TEST_F(LibraryGUILogsOverlay, CopyButtonFillsTheClipboardAndCloseDestroysTheObject) {
    engine::RegisterEngineComponents();
    RegisterLibraryTypes();
    auto* go = engine::GameObject::Create("GUI Logs Output");
    auto* logs = go->AddComponent<GUILogs>();
    logs->SetMessages(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b"}));
    RunFrames(1);
    engine::Overlay::recorder()->ScriptClick("Copy all to Clipboard");
    RunFrames(1);
    EXPECT_EQ(ClipboardText(), "a\n\nb\n\n");
    engine::Ref<engine::GameObject> ref(go);
    engine::Overlay::recorder()->ScriptClick("Close");
    RunFrames(2);
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace Module::General
