#pragma once
// What the debug overlay was asked to draw, frame by frame, and the scripted
// user actions for the next frame. Tests inspect the last frame's calls and
// script button clicks (by label) and text edits; headless runs have no other
// way to press an overlay button.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class OverlayCallKind {
    BeginWindow,
    EndWindow,
    BeginArea,
    EndArea,
    BeginHorizontal,
    EndHorizontal,
    BeginScrollView,
    EndScrollView,
    Label,
    Button,
    TextArea,
    Space,
};

struct OverlayCall {
    OverlayCallKind kind = OverlayCallKind::Label;
    /// Label text, button label, text-area text, window title.
    std::string text;
    int fontSize = 0;
    /// Nesting depth of windows, areas, rows and scroll views around it.
    int depth = 0;
    /// The title of the enclosing window, empty outside windows.
    std::string window;
    Rect rect;            // windows with a placement and areas
    Vector2 scroll;       // scroll views: the position passed in
    bool result = false;  // buttons: whether it reported a click
};

class OverlayRecorder {
public:
    /// The calls of the last completed overlay frame.
    const std::vector<OverlayCall>& lastFrame() const { return last_; }
    /// The calls of the frame being drawn (or of calls made between frames).
    const std::vector<OverlayCall>& currentFrame() const { return current_; }
    /// Frames drawn so far.
    int frameCount() const { return frames_; }

    /// The first call of `kind` with exactly this text in the last frame.
    const OverlayCall* Find(OverlayCallKind kind, std::string_view text) const;
    /// Texts of every call of `kind` in the last frame, in call order.
    std::vector<std::string> Texts(OverlayCallKind kind) const;

    /// The next frame's Button(label) reports a click (once per call here).
    void ScriptClick(std::string label);
    /// The next frame's `index`-th TextArea (0-based, call order) returns
    /// `text` as if the user had typed it.
    void ScriptTextEdit(int index, std::string text);
    /// Scripted actions not yet used.
    size_t pendingScriptCount() const { return pendingClicks_.size() + pendingEdits_.size(); }

private:
    friend class OverlaySystem;
    void BeginFrame();
    void EndFrame();
    void Record(OverlayCall call) { current_.push_back(std::move(call)); }
    bool TakeClick(std::string_view label);
    bool TakeEdit(int index, std::string& text);

    struct Edit {
        int index;
        std::string text;
    };
    std::vector<OverlayCall> current_;
    std::vector<OverlayCall> last_;
    std::vector<std::string> pendingClicks_, activeClicks_;
    std::vector<Edit> pendingEdits_, activeEdits_;
    int frames_ = 0;
};

}  // namespace engine
