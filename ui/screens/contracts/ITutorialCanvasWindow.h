#pragma once
// The tutorial window as the tutorial stages drive it: one finger popup (a
// hint pointing at a spot, over a dimmed background with a hole around it)
// and one video popup. Implemented by TutorialCanvasWindow; code below the UI
// layer finds it through ICanvasService::FindWindowAs, its phases through
// FindWindowEvents.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"

namespace Brawnex::UI {

/// The finger's animation; the popup takes it as the member's name text.
enum class FingerAnimationNames : uint8_t { Infinity = 0, Tap = 1, TapBelow = 2 };

/// Shape of the hole in the dimmed background.
enum class FadeForm : uint8_t { Circle = 0, Ellipse = 1 };

/// What the finger popup shows, besides where.
struct FingerPopupParameters {
    bool isImmediately = false;
    std::string messageText;
    std::string fingerAnimationName;
    bool isBackgroundVisible = false;
    bool isBackgroundClickable = false;
    FadeForm fadeForm = FadeForm::Circle;
    /// Called on a tap on the finger target.
    std::function<void()> fingerTapAction;
    /// Seconds before the background fades in; 0 or less: at once.
    float fadeTimeOpenOffset = 0.0f;
    float radiusX = 0.0f;
    float radiusY = 0.0f;
    /// Called on a tap on the background, when set.
    std::function<void()> backgroundTapAction;
    bool isClickTargetCircleActive = false;
};

class ITutorialCanvasWindow {
public:
    virtual ~ITutorialCanvasWindow() = default;

    /// True from the show until its hide has completed.
    virtual bool IsOpened() const = 0;
    /// Shows the window at once, hides every popup at once, then shows the
    /// finger popup at a screen percentage (x, y in 0..100).
    virtual void OpenFingerPopupWindow(const FingerPopupParameters& parameters,
                                       engine::Vector2 screenPercentPosition) = 0;
    /// The same at a world position.
    virtual void OpenFingerPopupWindow(const FingerPopupParameters& parameters,
                                       engine::Vector3 worldPosition) = 0;
    /// Shows the video popup; `action` runs when the player closes it.
    virtual void OpenVideoPopupWindow(bool isImmediately, const std::string& message,
                                      const std::string& videoClip,
                                      std::function<void()> action) = 0;
    virtual void SetOverlayVisible(bool visible) = 0;
    /// Moves the open finger popup's finger.
    virtual void RefreshFingerPopupPosition(engine::Vector3 worldPosition) = 0;
    /// Plays the finger popup's fade-in again.
    virtual void BackgroundFingerShow() = 0;
    /// Hides the popups: at once, or after the window's close delay (unscaled);
    /// once closed, IsOpened is false and `callback` runs.
    virtual void Hide(bool immediately, std::function<void()> callback) = 0;
};

}  // namespace Brawnex::UI
