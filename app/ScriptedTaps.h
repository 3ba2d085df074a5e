#pragma once
// Touches given on the command line (--tap X,Y@FRAME): each goes down at a
// screen point in the engine frame FRAME (the first frame a run steps is 1)
// and lifts in the next, as a quick tap of a finger. X and Y are pixels of
// the window (or of the headless screen, 1080 x 1920) from its top left
// corner, as a screenshot shows them; they may have fractions. The same
// touches reach the game headless and windowed, through the input system's
// scripted touch device. Each tap prints, as it goes down, the UI object it
// lands on and the one a click would reach ("brawler: tap at 540,1600 in
// frame 40 lands on ..."). Main thread.

#include <string>
#include <string_view>
#include <vector>

namespace Brawnex::App {

struct ScriptedTap {
    float x = 0.0f;
    float y = 0.0f;
    long frame = 0;
};

/// Parses "X,Y@FRAME" (X and Y non-negative numbers, FRAME a whole number
/// of at least 1); false, with the reason in `error`, for anything else.
bool ParseTap(std::string_view text, ScriptedTap& tap, std::string& error);

class ScriptedTaps {
public:
    explicit ScriptedTaps(std::vector<ScriptedTap> taps);

    /// Queues the touches of the frame about to run; call before each
    /// Engine::RunFrame.
    void BeforeFrame();

    bool empty() const { return taps_.empty(); }
    /// Taps queued so far.
    int Queued() const { return queued_; }

private:
    std::vector<ScriptedTap> taps_;
    int queued_ = 0;
};

}  // namespace Brawnex::App
