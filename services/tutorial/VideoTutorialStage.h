#pragma once
// A stage that shows a video popup and wakes when the player closes it.

#include <string>

#include "services/tutorial/GameTutorialStage.h"

namespace Brawnex::Tutorial {

class VideoTutorialStage : public GameTutorialStage {
public:
    /// Pauses the battle and opens the video popup; its action wakes the stage.
    void OpenFingerPopupWindow(bool isImmediately) override;
    /// Awake; when IsGameContinue and the tutorial window is open, hides it
    /// after its close delay and continues the battle once it has closed.
    void Unsleep() override;

    const std::string& Message() const { return messageKey; }
    const std::string& VideoClip() const { return videoClip; }

    // Editor data.
    std::string messageKey;
    std::string videoClip;

    template <class V>
    void Fields(V& v) {
        GameTutorialStage::Fields(v);
        v("messageKey", messageKey);
        v("videoClip", videoClip);
    }
};

}  // namespace Brawnex::Tutorial
