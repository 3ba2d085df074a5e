#pragma once
// The player of a headless run, which has no touch input: the player's
// fighter fights under the match autopilot (MatchAutopilot.h), and a result
// window's continue (the tutorial victory window's tap area, the x1 reward
// button of the victory, defeat and between-stages windows, or the
// next-stage control while a stage follows) is pressed once the window has
// shown and takes it, as a player would tap it. Made after the game scene
// has loaded and before its first frame; windowed runs have a player and make
// none. Main thread.

#include <memory>
#include <string_view>

namespace Brawnex::UI {
class CanvasWindow;
class ICanvasService;
}  // namespace Brawnex::UI

namespace Brawnex::App {

class HeadlessPlayer {
public:
    /// Puts the autopilot into the scene's container; without the scene's
    /// canvas service nothing is ever pressed.
    explicit HeadlessPlayer(std::string_view sceneName);

    /// Presses the continue of the active result window when it takes it;
    /// once per frame.
    void Update();

    /// Result windows continued so far.
    int Continues() const { return continues_; }

private:
    std::weak_ptr<UI::ICanvasService> canvas_;
    /// The window last pressed, while it stays the active one.
    const UI::CanvasWindow* pressed_ = nullptr;
    int continues_ = 0;
};

}  // namespace Brawnex::App
