#pragma once
// A stage that points a finger hint at a spot on the screen and wakes when the
// finger target is tapped. Its popup settings are editor data.

#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "services/tutorial/GameTutorialStage.h"

namespace Brawnex::Tutorial {

class FingerTutorialStage : public GameTutorialStage {
public:
    /// An off-screen coordinate, for a finger placed before its target is known.
    static constexpr float TARTAR_POSITION = 1000000.0f;
    /// Seconds before a stage moves its finger onto a target that was off screen.
    static constexpr float UPDATE_FINGER_POSITION_DELAY = 1.0f;

    /// Pauses the battle and opens the finger popup; a tap on the target runs
    /// `addedAction` (when given), then Unsleep.
    void OpenFingerPopupWindow(bool isImmediately, std::function<void()> addedAction);
    void OpenFingerPopupWindow(bool isImmediately) override {
        OpenFingerPopupWindow(isImmediately, nullptr);
    }
    /// Awake; when IsGameContinue and the tutorial window is open, hides it at
    /// once and continues the battle once it has closed.
    void Unsleep() override;

    void SetOverlayVisible(bool visible);
    /// Moves the open finger popup to screenPosition.
    void RefreshWindow();

    std::string AnimationName() const;
    engine::Vector2 ScreenPercentPosition() const { return {positionPercentX, positionPercentY}; }

    // Editor data.
    UI::FingerAnimationNames animationName = UI::FingerAnimationNames::Tap;
    bool isPercentPosition = false;
    /// 0..100 of the screen's width and height.
    float positionPercentX = 50.0f;
    float positionPercentY = 50.0f;
    UI::FadeForm fadeForm = UI::FadeForm::Circle;
    bool isBackgroundVisible = true;
    bool isBackgroundClickable = false;
    /// Seconds before the dimmed background fades in; 0 or less: at once.
    float fadeTimeOpenOffset = 0.0f;
    std::string message;
    float circleRadiusX = 100.0f;
    float circleRadiusY = 100.0f;
    bool isClickTargetCircleActive = true;

    template <class V>
    void Fields(V& v) {
        GameTutorialStage::Fields(v);
        v("animationName", animationName);
        v("isPercentPosition", isPercentPosition);
        v("positionPercentX", positionPercentX);
        v("positionPercentY", positionPercentY);
        v("fadeForm", fadeForm);
        v("isBackgroundVisible", isBackgroundVisible);
        v("isBackgroundClickable", isBackgroundClickable);
        v("fadeTimeOpenOffset", fadeTimeOpenOffset);
        v("message", message);
        v("circleRadiusX", circleRadiusX);
        v("circleRadiusY", circleRadiusY);
        v("isClickTargetCircleActive", isClickTargetCircleActive);
    }

    /// The world position of the element pointed at; zero at construction.
    engine::Vector3 screenPosition{};
    /// Run on a background tap; none unless a stage sets it.
    std::function<void()> backgroundAction;
};

}  // namespace Brawnex::Tutorial
