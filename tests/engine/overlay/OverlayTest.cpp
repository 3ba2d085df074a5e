/*
 * Runs immediate-mode drawers for single frames and checks what the recorder noted about them.
 * Drawers are called again in each frame, so a scripted click or edit comes back as the return
 * value of the matching call in the next frame. The calls of a frame are then read from the
 * recorder, while scope errors and unmatched scripts are looked up in the captured log.
 */
#include <gtest/gtest.h>

#include "engine/overlay/Overlay.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {
namespace {

class OverlayTest : public EngineFixture {};

TEST_F(OverlayTest, RecorderScriptsAClickForTheNextFrame) {
    int resets = 0;
    std::string notes = "hello";
    Vector2 scroll{0, 40};
    // The lambda holds references to the locals above, so what one frame stores in `notes` or
    // `scroll` is passed in again by the next.
    Overlay::AddDrawer([&] {
        Overlay::Begin("Battle", Rect(10, 10, 200, 300));
        Overlay::SetFontSize(20);
        Overlay::Label("Round 2");
        Overlay::BeginHorizontal();
        if (Overlay::Button("Reset")) ++resets;
        Overlay::Button("Skip");
        Overlay::EndHorizontal();
        scroll = Overlay::BeginScrollView(scroll);
        Overlay::TextArea(notes);  // edit dropped: not stored
        notes = Overlay::TextArea(notes);
        Overlay::EndScrollView();
        Overlay::End();
        Overlay::SetFontSize(14);
    });
    RunFrames(1);
    OverlayRecorder& rec = *Overlay::recorder();
    using K = OverlayCallKind;
    std::vector<K> kinds;
    for (const auto& c : rec.lastFrame()) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::BeginWindow, K::Label, K::BeginHorizontal, K::Button,
                                     K::Button, K::EndHorizontal, K::BeginScrollView, K::TextArea,
                                     K::TextArea, K::EndScrollView, K::EndWindow}));
    const OverlayCall* label = rec.Find(K::Label, "Round 2");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->window, "Battle");
    EXPECT_EQ(label->fontSize, 20);
    // Depth counts the scopes open around a call: the label has only the window (1), the buttons
    // also have the horizontal group (2).
    EXPECT_EQ(label->depth, 1);
    EXPECT_EQ(rec.Find(K::Button, "Skip")->depth, 2);
    EXPECT_EQ(rec.Find(K::BeginWindow, "Battle")->rect, Rect(10, 10, 200, 300));
    EXPECT_EQ(rec.Find(K::BeginScrollView, "")->scroll, Vector2(0, 40));
    EXPECT_EQ(resets, 0);

    rec.ScriptClick("Reset");
    // Text areas are addressed by their order in the frame. Edit 0 goes to the call whose result
    // is ignored, edit 1 to the one assigned to `notes`; with the click that makes three pending
    // scripts.
    rec.ScriptTextEdit(0, "dropped");
    rec.ScriptTextEdit(1, "kept");
    EXPECT_EQ(rec.pendingScriptCount(), 3u);
    RunFrames(1);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(rec.Find(K::Button, "Reset")->result);
    EXPECT_FALSE(rec.Find(K::Button, "Skip")->result);
    EXPECT_EQ(notes, "kept");
    EXPECT_EQ(rec.pendingScriptCount(), 0u);

    RunFrames(1);  // the click was used up
    EXPECT_EQ(resets, 1);
    // Both areas are drawn from `notes`, so the stored edit shows up twice and "dropped" nowhere.
    EXPECT_EQ(rec.Texts(K::TextArea), (std::vector<std::string>{"kept", "kept"}));
    EXPECT_EQ(rec.frameCount(), 3);
}

TEST_F(OverlayTest, UnbalancedScopesAndStrayScriptsAreReported) {
    auto handle = Overlay::AddDrawer([] {
        Overlay::Begin("Left open");
        Overlay::BeginHorizontal();
        Overlay::EndScrollView();
    });
    Overlay::recorder()->ScriptClick("Nowhere");
    RunFrames(1);
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Overlay: EndScrollView does not match an open BeginHorizontal"));
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Overlay: BeginHorizontal was not closed (a drawer left it open)"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "Overlay: scripted click on \"Nowhere\" found no button"));
    // The drawer's scopes were closed for it, innermost first.
    const auto& calls = Overlay::recorder()->lastFrame();
    // The two Begin calls plus the two closings added for them; the mismatched EndScrollView is
    // reported but not recorded.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2].kind, OverlayCallKind::EndHorizontal);
    EXPECT_EQ(calls[3].kind, OverlayCallKind::EndWindow);

    // The frame after the removal still runs, and its empty record replaces the previous one.
    Overlay::RemoveDrawer(handle);
    RunFrames(1);
    EXPECT_TRUE(Overlay::recorder()->lastFrame().empty());
}

}  // namespace
}  // namespace engine::test
