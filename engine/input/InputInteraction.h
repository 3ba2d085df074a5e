#pragma once
// Interactions of bindings and actions: "Press(pressPoint=0.5,behavior=0)",
// "Tap(duration=0.2)", "Hold(duration=0.4)". They decide when an action goes
// started, performed and canceled; the state machine runs in InputAction.

#include <string_view>
#include <vector>

namespace engine {

/// Thresholds shared by buttons and interactions.
struct InputThresholds {
    /// Actuation at which a button counts as pressed.
    static constexpr float kDefaultPressPoint = 0.5f;
    /// A pressed button is released below this fraction of its press point.
    static constexpr float kReleaseFraction = 0.75f;
    static constexpr float kDefaultTapTime = 0.2f;
    static constexpr float kDefaultHoldTime = 0.4f;
};

struct InputInteraction {
    enum class Kind { Press, Tap, Hold };
    enum class PressBehavior { PressOnly = 0, ReleaseOnly = 1, PressAndRelease = 2 };

    Kind kind = Kind::Press;
    float pressPoint = InputThresholds::kDefaultPressPoint;
    PressBehavior behavior = PressBehavior::PressOnly;
    /// Tap: longest press; Hold: shortest press. Seconds of unscaled time.
    float duration = 0.0f;

    float releasePoint() const { return pressPoint * InputThresholds::kReleaseFraction; }
    const char* name() const;

    /// Parses an interactions string; unknown entries are reported with an
    /// error naming `owner` and skipped.
    static std::vector<InputInteraction> ParseList(std::string_view text, std::string_view owner);
};

}  // namespace engine
