#pragma once
// The drawing side of the debug overlay. The windowed front end implements it
// with Dear ImGui; headless runs have none and the overlay only records.
// Calls arrive in the order the overlay's drawers make them, once per frame,
// between BeginFrame and EndFrame.

#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class IOverlayBackend {
public:
    virtual ~IOverlayBackend() = default;

    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;

    /// A window with a title; `rect` is its first placement (screen pixels,
    /// origin top left), or null to let the backend place it.
    virtual void BeginWindow(std::string_view title, const Rect* rect) = 0;
    virtual void EndWindow() = 0;
    /// A fixed region without decoration.
    virtual void BeginArea(const Rect& rect) = 0;
    virtual void EndArea() = 0;
    virtual void BeginHorizontal() = 0;
    virtual void EndHorizontal() = 0;
    /// Returns the scroll position after user scrolling.
    virtual Vector2 BeginScrollView(Vector2 scrollPosition) = 0;
    virtual void EndScrollView() = 0;

    virtual void Label(std::string_view text, int fontSize) = 0;
    /// True when clicked this frame.
    virtual bool Button(std::string_view label, int fontSize) = 0;
    /// The text after this frame's edits.
    virtual std::string TextArea(std::string_view text, int fontSize) = 0;
    virtual void Space(float pixels) = 0;
};

}  // namespace engine
