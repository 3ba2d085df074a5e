#pragma once
// The window a run shows on request (--window <TypeName>): once the game
// scene's canvas service is initialised, the pooled window of that type is
// shown through it (ShowWindow, at once), with its parts and their element
// controllers as the game made them; the entry point then finds a window
// showing and does not open the main menu. Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Brawnex::UI {
class ICanvasService;
}

namespace Brawnex::App {

/// The registered window type of `name`: its full name
/// ("Brawnex.UI.WardrobeCanvasWindow") or the part after the last '.' or '+'
/// ("WardrobeCanvasWindow"). False when no window type has that name.
bool FindWindowType(std::string_view name, std::type_index& type);

/// The short names of every registered window type, sorted (for messages).
std::vector<std::string> WindowTypeNames();

/// Marks every tutorial of the tutorial settings completed in the open
/// preference store, so that nothing of theirs starts in front of a requested
/// window. Call after the types are registered and before the bootstrap.
void CompleteTutorials();

class WindowRequest {
public:
    WindowRequest(std::string_view sceneName, std::type_index type);

    /// Whether the game scene's canvas service holds a window of the type
    /// (it makes one of each type its settings list, when the scene loads).
    bool Pooled() const;

    /// Shows the window when the canvas is ready and it has not been shown
    /// yet; call before each frame. Logs an error, once, when the canvas
    /// service pools no window of the type.
    void BeforeFrame();

    bool Shown() const { return shown_; }

private:
    std::weak_ptr<UI::ICanvasService> canvas_;
    std::type_index type_;
    bool shown_ = false;
    bool failed_ = false;
};

}  // namespace Brawnex::App
