#pragma once
// The window that carries the tutorial popups over the battle and the menu:
// the finger popup (message, a finger at a spot, a dimmed overlay, a tap
// target) and the video popup (message and a close button). The stages drive
// it through ITutorialCanvasWindow.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/CanvasWindow.h"
#include "ui/screens/contracts/ITutorialCanvasWindow.h"

namespace Brawnex::UI {

class TutorialCanvasWindow : public CanvasWindow, public ITutorialCanvasWindow {
public:
    void Awake() override;

    bool IsOpened() const override { return isOpened_; }
    void OpenFingerPopupWindow(const FingerPopupParameters& parameters,
                               engine::Vector2 screenPercentPosition) override;
    void OpenFingerPopupWindow(const FingerPopupParameters& parameters,
                               engine::Vector3 worldPosition) override;
    void OpenVideoPopupWindow(bool isImmediately, const std::string& message,
                              const std::string& videoClip, std::function<void()> action) override;
    void SetOverlayVisible(bool visible) override;
    void RefreshFingerPopupPosition(engine::Vector3 worldPosition) override;
    void BackgroundFingerShow() override;
    void Show(bool immediately, Callback callback = {}) override;
    /// At once, or after windowCloseOffset seconds (unscaled).
    void Hide(bool immediately, Callback callback = {}) override;

    /// A tap on the finger target / the background / the video's close button.
    void TapFinger();
    void TapBackground();
    void CloseVideo();

    /// The text shown by the open popup.
    const std::string& Message() const { return message_; }

    template <class V>
    void Fields(V& v) {
        CanvasWindow::Fields(v);
        v("windowCloseOffset", windowCloseOffset);
        v("messageText", messageText);
        v("finger", finger);
        v("fingerButton", fingerButton);
        v("overlay", overlay);
        v("backgroundButton", backgroundButton);
        v("videoCloseButton", videoCloseButton);
    }

    /// Seconds between a hide that is not immediate and the window closing.
    float windowCloseOffset = 1.0f;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Transform> finger;
    engine::Ref<engine::Button> fingerButton;
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::Button> backgroundButton;
    engine::Ref<engine::Button> videoCloseButton;

private:
    /// Shows the window at once, drops every popup, then fills the finger popup.
    void OpenFinger(const FingerPopupParameters& parameters);
    void OpenPopup(const std::string& message);
    void SetVideoCloseVisible(bool visible);
    void Close(Callback callback);

    bool isOpened_ = false;
    std::string message_;
    std::function<void()> fingerTapAction_;
    std::function<void()> backgroundTapAction_;
    std::function<void()> videoAction_;
    bool isBackgroundClickable_ = false;
    engine::Tween closeDelay_;
};

}  // namespace Brawnex::UI
