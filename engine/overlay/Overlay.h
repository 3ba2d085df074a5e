#pragma once
// The immediate-mode debug overlay: debug views register a drawer and, inside
// it, describe their controls every frame:
//
//   Overlay::AddDrawer([this] {
//       Overlay::Begin("Battle");
//       Overlay::Label("Round " + std::to_string(round));
//       if (Overlay::Button("Skip round")) SkipRound();
//       notes = Overlay::TextArea(notes);  // edits are kept only if stored
//       scroll = Overlay::BeginScrollView(scroll);
//       ...
//       Overlay::EndScrollView();
//       Overlay::End();
//   });
//
// Calls go to the running engine's OverlaySystem; without an engine they do
// nothing and return their input.

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/overlay/OverlayRecorder.h"
#include "engine/overlay/OverlaySystem.h"

namespace engine {

class Overlay {
public:
    static OverlayDrawerHandle AddDrawer(std::function<void()> draw);
    static void RemoveDrawer(OverlayDrawerHandle handle);

    /// A window with a title, placed by the backend or at `rect` (screen
    /// pixels, origin top left). Close with End.
    static void Begin(std::string_view title);
    static void Begin(std::string_view title, const Rect& rect);
    static void End();
    /// A fixed undecorated region; close with EndArea.
    static void BeginArea(const Rect& rect);
    static void EndArea();
    static void BeginHorizontal();
    static void EndHorizontal();
    /// Returns the scroll position after this frame's scrolling; store it and
    /// pass it back next frame.
    static Vector2 BeginScrollView(Vector2 scrollPosition);
    static void EndScrollView();

    static void Label(std::string_view text);
    /// True in the frame the button is clicked.
    static bool Button(std::string_view label);
    /// The text after this frame's edits; the caller keeps it or the edit is lost.
    static std::string TextArea(std::string_view text);
    static void Space(float pixels);

    /// Font size in pixels for the calls that follow.
    static int fontSize();
    static void SetFontSize(int size);

    /// The running engine's recorder (tests). Null without an engine.
    static OverlayRecorder* recorder();
};

}  // namespace engine
